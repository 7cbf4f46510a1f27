#include "qt/Pictures.h"

#include <QGuiApplication>
#include <memory>

#include "qt/QtPicture.h"

namespace quillmere::qt {

namespace {

// A built-in picture at the screens' device pixel ratio: where that is above 1 the picture drawn
// at twice the size (NAME@2x.png), marked so that it keeps its logical size. At 1 the picture
// is the one drawn for 1, pixel for pixel.
QPixmap Resource(const char* name) {
  const QString path = QStringLiteral(":/pictures/") + QString::fromLatin1(name);
  if (qGuiApp == nullptr || qGuiApp->devicePixelRatio() <= 1.0) return QPixmap(path);
  QString twice = path;
  twice.replace(QStringLiteral(".png"), QStringLiteral("@2x.png"));
  QPixmap pixmap(twice);
  if (pixmap.isNull()) return QPixmap(path);
  pixmap.setDevicePixelRatio(2.0);
  return pixmap;
}

}  // namespace

platform::ImageList TopButtonPictures() {
  static constexpr std::pair<const char*, const char*> kPictures[] = {
      {"Word", "tab_word.png"},
      {"icnWord.bmp", "icnWord.png"},
      {"Excel", "tab_excel.png"},
      {"icnExcel.bmp", "icnExcel.png"},
      {"PowerPoint", "tab_powerpoint.png"},
      {"icnPPT.bmp", "icnPPT.png"},
      {"Access", "tab_access.png"},
      {"icnAccess.bmp", "icnAccess.png"},
      {"Publisher", "tab_publisher.png"},
      {"icnPublisher.bmp", "icnPublisher.png"},
      {"Outlook Today", "tab_outlook_today.png"},
      {"The Web", "tab_the_web.png"},
      {"icnWeb.bmp", "icnWeb.png"},
  };
  platform::ImageList pictures;
  for (const auto& [key, file] : kPictures) {
    pictures.Add(key, std::make_shared<QtPicture>(Resource(file)));
  }
  return pictures;
}

QPixmap BannerPicture() { return Resource("banner.png"); }
QPixmap BannerFillerPicture() { return Resource("banner_filler.png"); }

QIcon WindowIcon() {
  // Every size drawn, so the desktop takes the one that fits without scaling.
  QIcon icon;
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    icon.addFile(QStringLiteral(":/pictures/quillmere%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

}  // namespace quillmere::qt
