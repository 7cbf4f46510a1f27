#include "core/tabs/clsAppTab.h"

#include <array>
#include <cstdio>
#include <utility>

#include "core/runtime/RuntimeError.h"

namespace quillmere {

namespace {

struct Rgb {
  int red, green, blue;
};

struct KnownApplication {
  const char* name;
  Rgb back;
  Rgb bottom;
  const Rgb* font;  // nullptr: the text colour is left as it is
  const char* extensions[3];
  const char* defaultIcon;
};

constexpr Rgb kWordFont{0, 0, 153};
constexpr Rgb kExcelFont{0, 102, 0};
constexpr Rgb kPowerPointFont{153, 51, 0};
constexpr Rgb kAccessFont{102, 0, 0};
constexpr Rgb kPublisherFont{0, 51, 51};
constexpr Rgb kWebFont{51, 51, 51};

// In the order the names are tried.
constexpr std::array<KnownApplication, 7> kApplications{{
    {"Word", {154, 180, 231}, {123, 144, 184}, &kWordFont, {"DOT", "", ""}, "icnWord.bmp"},
    {"Excel", {153, 204, 153}, {122, 163, 122}, &kExcelFont, {"XLT", "", ""}, "icnExcel.bmp"},
    {"PowerPoint",
     {230, 196, 145},
     {184, 156, 116},
     &kPowerPointFont,
     {"POT", "", ""},
     "icnPPT.bmp"},
    {"Access",
     {190, 124, 158},
     {166, 84, 126},
     &kAccessFont,
     {"MDT", "MDZ", "MDB"},
     "icnAccess.bmp"},
    {"Outlook Today", {204, 204, 153}, {163, 163, 122}, nullptr, {"", "", ""}, ""},
    {"Publisher",
     {187, 221, 221},
     {77, 166, 166},
     &kPublisherFont,
     {"PUB", "", ""},
     "icnPublisher.bmp"},
    {"The Web", {201, 189, 230}, {160, 151, 184}, &kWebFont, {"URL", "", ""}, "icnWeb.bmp"},
}};

}  // namespace

void clsAppTab::Initial(std::string str) {
  for (const KnownApplication& app : kApplications) {
    if (str != app.name) continue;
    Text = app.name;
    BackColor = RGB(app.back.red, app.back.green, app.back.blue);
    StyleColor = RgbToHex(app.back.red, app.back.green, app.back.blue);
    BottomColor = RGB(app.bottom.red, app.bottom.green, app.bottom.blue);
    if (app.font != nullptr) FontColor = RgbToHex(app.font->red, app.font->green, app.font->blue);
    Extension = app.extensions[0];
    // Only the applications with more than one kind of template name the others.
    if (*app.extensions[1] != '\0') Extension2 = app.extensions[1];
    if (*app.extensions[2] != '\0') Extension3 = app.extensions[2];
    DefaultIcon = app.defaultIcon;
    Activated = false;
    return;
  }
  throw RuntimeError(1, "clsAppTab.Initial", "Wrong initial string: " + std::move(str));
}

std::string clsAppTab::RgbToHex(std::int32_t red, std::int32_t green, std::int32_t blue) {
  const Int32 value = Int32(red) * 65536 + Int32(green) * 256 + Int32(blue);
  char digits[16];
  std::snprintf(digits, sizeof digits, "%X", static_cast<unsigned>(value.Value()));
  const std::string padded = std::string("000000") + digits;
  return padded.substr(padded.size() - 6);
}

}  // namespace quillmere
