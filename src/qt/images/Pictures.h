// The pictures built into the program: the tab pictures and default template pictures of
// imlTopButton, the banner and the window icon.
#pragma once

#include <QIcon>
#include <QPixmap>

#include "core/ports/ImageList.h"

namespace quillmere::qt {

// The thirteen pictures of imlTopButton, in their order, under their keys.
platform::ImageList TopButtonPictures();
QPixmap BannerPicture();
QPixmap BannerFillerPicture();
QIcon WindowIcon();

}  // namespace quillmere::qt
