#include "qt/controls/QtFonts.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QString>

namespace quillmere::qt {

void AddTabLabelFont() {
  // Where fontconfig already knows a Tahoma, that one is used.
  if (QFontDatabase::hasFamily(QStringLiteral("Tahoma"))) return;
  for (const char* file :
       {"/usr/share/wine/fonts/tahoma.ttf", "/usr/share/wine/fonts/tahomabd.ttf"}) {
    const QString path = QString::fromLatin1(file);
    if (QFileInfo::exists(path)) QFontDatabase::addApplicationFont(path);
  }
}

}  // namespace quillmere::qt
