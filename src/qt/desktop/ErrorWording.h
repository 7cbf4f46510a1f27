// A run-time error as the user reads it: its number, what went wrong in the user's language,
// what it concerned (a folder, a file, an element of the page) and what can be done about it.
#pragma once

#include <QString>

#include "core/ports/PageFault.h"
#include "core/runtime/RuntimeError.h"

namespace quillmere::qt {

QString WordError(const RuntimeError& error);

// What the category page lacks, and whether the categories are shown all the same.
QString WordBrokenPage(const QString& page, const platform::PageFault& missing,
                       bool categoriesShown);

}  // namespace quillmere::qt
