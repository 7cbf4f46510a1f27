// Filling the template list from one category folder: every file of the application's kinds,
// with its preview picture or the application's default one.
#include "app/frmMain.h"
#include "runtime/Path.h"
#include "runtime/Text.h"
#include "templates/FileNames.h"

namespace quillmere {

namespace {

constexpr const char* kDefaultIcon = "DefaultIcon";

bool IsTemplateExtension(const clsAppTab& tab, const std::string& ext) {
  return ext == tab.Extension || ext == tab.Extension2 || ext == tab.Extension3;
}

}  // namespace

void frmMain::ShowCategory(const std::string& FolderName) {
  const std::string folder = state_.TemplatesRoot + kPathSeparator + state_.ActiveRecord().Text +
                             kPathSeparator + FolderName;
  // A folder that cannot be read fails here, before anything on screen has changed.
  const std::vector<std::string> files = s_.files.FilesIn(folder);

  c_.lvwTemplate.Clear();
  c_.lvwTemplate.SetIcons(nullptr);
  c_.imlTemplate.Clear();
  if (FolderName.empty()) return;

  c_.imlTemplate.Add(kDefaultIcon, c_.imlTopButton.Item(state_.ActiveRecord().DefaultIcon));
  c_.lvwTemplate.SetIcons(&c_.imlTemplate);

  for (const std::string& name : files) {
    const clsAppTab& tab = state_.ActiveRecord();
    const std::string base = BaseNameOf(name);
    // Compared against the stored upper-case extensions.
    const std::string ext = UpperAscii(ExtensionOf(name));
    if (ext.empty() || !IsTemplateExtension(tab, ext)) continue;

    std::string key = base + ext;
    try {
      c_.imlTemplate.Add(key, s_.pictures.LoadPicture(folder + kPathSeparator + key + ".BMP"));
    } catch (const RuntimeError&) {
      // No usable preview: the template shows the application's picture.
      key = kDefaultIcon;
    }
    c_.lvwTemplate.Add(name, base, key);
    c_.lvwTemplate.SetTag(name, folder + kPathSeparator + name);
  }

  s_.session.DoEvents();
  if (c_.lvwTemplate.Count() > 0) c_.lvwTemplate.EnsureVisible(0);
}

}  // namespace quillmere
