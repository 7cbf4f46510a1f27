// An icon that draws its one picture as it is, past Qt's pixmap cache. A decoded preview is a new
// picture each time its item is drawn again, and Qt's own pixmap icons keep a key in that cache
// for every picture they ever drew (the keys outlive the pictures), so a long list scrolled for
// long grew without end.
#pragma once

#include <QIcon>
#include <QPixmap>

namespace quillmere::qt {

QIcon PictureIcon(const QPixmap& picture);

}  // namespace quillmere::qt
