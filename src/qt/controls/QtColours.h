// The program's colours as Qt colours; system colours come from the application's palette.
#pragma once

#include <QColor>

#include "core/runtime/Colour.h"

namespace quillmere::qt {

QColor ToQColor(Colour colour);

}  // namespace quillmere::qt
