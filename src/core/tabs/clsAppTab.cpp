/*
 * Fills a tab's record from the catalogue entry of a known application name. Its colours become
 * both colour values and six-digit upper-case hex strings.
 */
#include "core/tabs/clsAppTab.h"

#include <cstdio>
#include <utility>

#include "core/runtime/RuntimeError.h"
#include "core/tabs/Applications.h"

namespace quillmere {

void clsAppTab::Initial(std::string str) {
  const Application* app = FindApplication(str);
  if (app == nullptr) {
    // Nothing is assigned before the name is checked, so an unknown name leaves the record as it
    // was.
    throw RuntimeError(1, "clsAppTab.Initial", "Wrong initial string: " + std::move(str));
  }
  Text = app->name;
  BackColor = RGB(app->back.red, app->back.green, app->back.blue);
  StyleColor = RgbToHex(app->back.red, app->back.green, app->back.blue);
  BottomColor = RGB(app->bottom.red, app->bottom.green, app->bottom.blue);
  // When the catalogue gives no font colour, FontColor keeps its previous value.
  if (app->font != nullptr) FontColor = RgbToHex(app->font->red, app->font->green, app->font->blue);
  Extension = app->extensions[0];
  // Only the applications with more than one kind of template name the others.
  if (!app->extensions[1].empty()) Extension2 = app->extensions[1];
  if (!app->extensions[2].empty()) Extension3 = app->extensions[2];
  DefaultIcon = app->defaultIcon;
  Activated = false;
}

std::string clsAppTab::RgbToHex(std::int32_t red, std::int32_t green, std::int32_t blue) {
  const Int32 value = Int32(red) * 65536 + Int32(green) * 256 + Int32(blue);
  char digits[16];
  std::snprintf(digits, sizeof digits, "%X", static_cast<unsigned>(value.Value()));
  // The value is zero-padded and cut to its last six digits. For example, 0, 0, 15 gives "F", then
  // "00000F"; 255, 128, 0 gives 16744448, then "FF8000".
  const std::string padded = std::string("000000") + digits;
  return padded.substr(padded.size() - 6);
}

}  // namespace quillmere
