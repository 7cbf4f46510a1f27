/*
 * Decides which extensions belong to an application: those stored in its tab record, plus the
 * catalogue's todaysFormats entries. Those entries also map an extension to its package kind.
 */
#include "core/templates/TemplateFormats.h"

#include <algorithm>

namespace quillmere {

namespace {

bool HasTodaysFormat(const Application& app, std::string_view ext) {
  return std::ranges::any_of(app.todaysFormats, [&](const Application::TodaysFormat& format) {
    return format.extension == ext;
  });
}

}  // namespace

bool IsTemplateExtension(const clsAppTab& tab, const std::string& ext) {
  // An empty member of the record matches nothing, since an empty extension never gets here.
  if (ext.empty()) return false;
  if (ext == tab.Extension || ext == tab.Extension2 || ext == tab.Extension3) return true;
  // The application is looked up again by the tab's text, so a tab whose name is not in the
  // catalogue matches only its stored extensions.
  const Application* app = FindApplication(tab.Text);
  return app != nullptr && HasTodaysFormat(*app, ext);
}

Package PackageOf(std::string_view ext) {
  for (const Application& app : KnownApplications()) {
    for (const Application::TodaysFormat& format : app.todaysFormats) {
      // The first application in catalogue order that lists the extension decides its package.
      if (format.extension == ext) return format.package;
    }
  }
  return Package::None;
}

bool IsOfficeExtension(const std::string& ext) {
  if (ext.empty()) return false;
  return std::ranges::any_of(KnownApplications(), [&](const Application& app) {
    return app.office && (std::ranges::find(app.extensions, ext) != app.extensions.end() ||
                          HasTodaysFormat(app, ext));
  });
}

}  // namespace quillmere
