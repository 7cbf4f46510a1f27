#include "qt/images/Pictures.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <memory>

#include "core/tabs/Applications.h"
#include "qt/images/QtPicture.h"

namespace quillmere::qt {

namespace {

// A built-in picture at the screens' device pixel ratio: where that is above 1 the picture drawn
// at twice the size (NAME@2x.png), marked so that it keeps its logical size. At 1 the picture
// is the one drawn for 1, pixel for pixel.
QPixmap Resource(const QString& name) {
  const QString path = QStringLiteral(":/pictures/") + name;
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
  // Each application's tab picture under its name, drawn as tab_NAME.png (lower case, spaces as
  // underscores), and its default picture under its key, drawn as a PNG of the key's name.
  platform::ImageList pictures;
  for (const Application& app : KnownApplications()) {
    QString tab = QString::fromUtf8(app.name.data(), static_cast<qsizetype>(app.name.size()));
    pictures.Add(std::string(app.name),
                 std::make_shared<QtPicture>(Resource(
                     "tab_" + tab.toLower().replace(QLatin1Char(' '), QLatin1Char('_')) + ".png")));
    if (app.defaultIcon.empty()) continue;
    const QString icon =
        QString::fromUtf8(app.defaultIcon.data(), static_cast<qsizetype>(app.defaultIcon.size()));
    pictures.Add(
        std::string(app.defaultIcon),
        std::make_shared<QtPicture>(Resource(QFileInfo(icon).completeBaseName() + ".png")));
  }
  return pictures;
}

QPixmap BannerPicture() { return Resource(QStringLiteral("banner.png")); }
QPixmap BannerFillerPicture() { return Resource(QStringLiteral("banner_filler.png")); }

QIcon WindowIcon() {
  // Every size drawn, so the desktop takes the one that fits without scaling.
  QIcon icon;
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
    icon.addFile(QStringLiteral(":/pictures/quillmere%1.png").arg(size), QSize(size, size));
  }
  return icon;
}

}  // namespace quillmere::qt
