#include "core/templates/TemplateFormats.h"

#include <algorithm>
#include <array>

namespace quillmere {

namespace {

struct TodaysFormat {
  std::string_view application;
  std::string_view extension;
  Package package;
};

// The templates of today's Word, Excel and PowerPoint, and of their OpenDocument counterparts.
// Access and The Web keep only the record's own.
constexpr std::array<TodaysFormat, 9> kTodaysFormats{{
    {"Word", "DOTX", Package::OfficeOpenXml},
    {"Word", "DOTM", Package::OfficeOpenXml},
    {"Word", "OTT", Package::OpenDocument},
    {"Excel", "XLTX", Package::OfficeOpenXml},
    {"Excel", "XLTM", Package::OfficeOpenXml},
    {"Excel", "OTS", Package::OpenDocument},
    {"PowerPoint", "POTX", Package::OfficeOpenXml},
    {"PowerPoint", "POTM", Package::OfficeOpenXml},
    {"PowerPoint", "OTP", Package::OpenDocument},
}};

// The applications whose templates an office suite opens.
constexpr std::array<const char*, 5> kOfficeApplications{"Word", "Excel", "PowerPoint", "Access",
                                                         "Publisher"};

}  // namespace

bool IsTemplateExtension(const clsAppTab& tab, const std::string& ext) {
  // An empty member of the record matches nothing, since an empty extension never gets here.
  if (ext.empty()) return false;
  if (ext == tab.Extension || ext == tab.Extension2 || ext == tab.Extension3) return true;
  return std::any_of(kTodaysFormats.begin(), kTodaysFormats.end(), [&](const TodaysFormat& format) {
    return format.application == tab.Text && format.extension == ext;
  });
}

Package PackageOf(std::string_view ext) {
  const auto* found =
      std::find_if(kTodaysFormats.begin(), kTodaysFormats.end(),
                   [&](const TodaysFormat& format) { return format.extension == ext; });
  return found == kTodaysFormats.end() ? Package::None : found->package;
}

bool IsOfficeExtension(const std::string& ext) {
  return std::any_of(kOfficeApplications.begin(), kOfficeApplications.end(),
                     [&](const char* application) {
                       clsAppTab tab;
                       tab.Initial(application);
                       return IsTemplateExtension(tab, ext);
                     });
}

}  // namespace quillmere
