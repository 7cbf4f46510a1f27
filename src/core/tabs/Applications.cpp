/*
 * Defines the fixed table of known applications and two lookups over it. KnownApplications hands
 * out the whole table in order. FindApplication returns the record whose name equals the given one
 * exactly. The table is a const namespace-scope array, so the returned span and pointers stay
 * valid for the whole run.
 */
#include "core/tabs/Applications.h"

#include <algorithm>

namespace quillmere {

namespace {

using Rgb = Application::Rgb;

// These are the tab text colours. Records point at these constants rather than holding a colour,
// so a record without a text colour can hold nullptr.
constexpr Rgb kWordFont{0, 0, 153};
constexpr Rgb kExcelFont{0, 102, 0};
constexpr Rgb kPowerPointFont{153, 51, 0};
constexpr Rgb kAccessFont{102, 0, 0};
constexpr Rgb kPublisherFont{0, 51, 51};
constexpr Rgb kWebFont{51, 51, 51};

// Today's formats are those of today's Word, Excel and PowerPoint, and of their OpenDocument
// counterparts; the others keep only the record's own.
const std::array<Application, 7> kApplications{{
    {"Word",
     {154, 180, 231},
     {123, 144, 184},
     &kWordFont,
     {"DOT", "", ""},
     "icnWord.bmp",
     {"行銷業務", "行政管理", "報告手冊", "商業文書", "傳真與備忘錄", "名片標籤卡片", "電子報"},
     {{"DOTX", Package::OfficeOpenXml},
      {"DOTM", Package::OfficeOpenXml},
      {"OTT", Package::OpenDocument}},
     true},
    {"Excel",
     {153, 204, 153},
     {122, 163, 122},
     &kExcelFont,
     {"XLT", "", ""},
     "icnExcel.bmp",
     {"行銷業務", "行政管理", "財務會計", "專案工作控管"},
     {{"XLTX", Package::OfficeOpenXml},
      {"XLTM", Package::OfficeOpenXml},
      {"OTS", Package::OpenDocument}},
     true},
    {"PowerPoint",
     {230, 196, 145},
     {184, 156, 116},
     &kPowerPointFont,
     {"POT", "", ""},
     "icnPPT.bmp",
     {"行銷業務", "行政管理", "簡報"},
     {{"POTX", Package::OfficeOpenXml},
      {"POTM", Package::OfficeOpenXml},
      {"OTP", Package::OpenDocument}},
     true},
    {"Access",
     {190, 124, 158},
     {166, 84, 126},
     &kAccessFont,
     {"MDT", "MDZ", "MDB"},
     "icnAccess.bmp",
     {"行銷業務", "財務會計", "資源管理"},
     {},
     true},
    {"Outlook Today", {204, 204, 153}, {163, 163, 122}, nullptr, {"", "", ""}, "", {}, {}, false},
    {"Publisher",
     {187, 221, 221},
     {77, 166, 166},
     &kPublisherFont,
     {"PUB", "", ""},
     "icnPublisher.bmp",
     {"行銷業務", "行政管理", "報告手冊", "名片標籤卡片", "新聞稿", "Web 網站"},
     {},
     true},
    {"The Web",
     {201, 189, 230},
     {160, 151, 184},
     &kWebFont,
     {"URL", "", ""},
     "icnWeb.bmp",
     {"Rivora 更新", "其他網路資源", "相簿"},
     {},
     false},
}};

}  // namespace

// The span covers all seven records, including those with no categories, which
// TemplateSearch::Open skips.
std::span<const Application> KnownApplications() { return kApplications; }

const Application* FindApplication(std::string_view name) {
  // Each record is projected onto its name, so the match is string_view equality: case and length
  // must agree exactly.
  const auto found = std::ranges::find(kApplications, name, &Application::name);
  // The result points into the static table and is never a copy.
  return found == kApplications.end() ? nullptr : &*found;
}

}  // namespace quillmere
