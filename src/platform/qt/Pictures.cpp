/*
 * Builds the tab strip's image list, the banner pixmaps and the window icon from pictures in the
 * program's Qt resources under :/pictures/.
 */
#include "platform/qt/Pictures.h"

#include <memory>

#include "platform/qt/QtPicture.h"

namespace quillmere::qt {

namespace {

// A name missing from the resources gives a null pixmap rather than an error.
QPixmap Resource(const char* name) { return QPixmap(QStringLiteral(":/pictures/") + name); }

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
    // Keys must be distinct: Add raises "Key is not unique" on a repeat, and the exception would
    // leave this function.
    pictures.Add(key, std::make_shared<QtPicture>(Resource(file)));
  }
  return pictures;
}

QPixmap BannerPicture() { return Resource("banner.png"); }
QPixmap BannerFillerPicture() { return Resource("banner_filler.png"); }

QIcon WindowIcon() {
  QIcon icon;
  icon.addPixmap(Resource("quillmere16.png"));
  // Both sizes go into one icon so Qt can pick the nearer one wherever the icon is shown.
  icon.addPixmap(Resource("quillmere32.png"));
  return icon;
}

}  // namespace quillmere::qt
