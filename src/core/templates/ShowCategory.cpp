// Filling the template list from one category folder: every file of the application's kinds,
// with its preview picture, else the thumbnail it carries, else the application's default one.
#include <memory>

#include "core/runtime/Path.h"
#include "core/runtime/Text.h"
#include "core/templates/FileNames.h"
#include "core/templates/TemplateFormats.h"
#include "core/templates/TemplateList.h"
#include "core/templates/TemplateRows.h"

namespace quillmere {

void TemplateList::Show(const std::string& FolderName) {
  const std::string application =
      TemplatesRoot_ + kPathSeparator + state_.ActiveRecord().Text + kPathSeparator;
  // A folder that cannot be read fails here, before anything on screen has changed.
  platform::FolderListing listing;
  try {
    listing = s_.files.ListFolder(application + FolderName);
  } catch (const RuntimeError& error) {
    // A collection copied from an older Windows disc names its category folders in Big5.
    const auto big5 = error.Number() == errors::kPathNotFound && !FolderName.empty()
                          ? s_.files.Utf8ToBig5(FolderName)
                          : std::nullopt;
    if (!big5 || *big5 == FolderName) throw;
    try {
      listing = s_.files.ListFolder(application + *big5);
    } catch (const RuntimeError&) {
      throw error;  // reported under the name the catalogue gives
    }
  }

  Empty();
  if (FolderName.empty()) return;

  const platform::PicturePtr defaultIcon = c_.imlTopButton.Item(state_.ActiveRecord().DefaultIcon);
  c_.imlTemplate.Add(kDefaultIcon, defaultIcon);
  c_.lvwTemplate.SetIcons(&c_.imlTemplate);

  auto rows = std::make_shared<TemplateRows>(s_, std::move(listing), defaultIcon);
  const clsAppTab& tab = state_.ActiveRecord();
  std::string ext;  // reused, so that a template costs no string of its own
  for (std::size_t at = 0; at < rows->Files().size(); ++at) {
    // Compared against the stored upper-case extensions.
    ext.assign(SplitName(rows->Files()[at].name).extension);
    for (char& ch : ext) ch = UpperAscii(ch);
    if (ext.empty() || !IsTemplateExtension(tab, ext)) continue;
    rows->AddTemplate(at);
  }
  // A category without templates says so.
  if (rows->Size() == 0) c_.lvwTemplate.SetNotice(platform::ListNotice::kNoTemplates);
  // The image list first: a list that checks the icon keys finds them there.
  c_.imlTemplate.AddFrom(rows);
  c_.lvwTemplate.AddItems(std::move(rows));

  s_.session.DoEvents();
  if (c_.lvwTemplate.Count() > 0) c_.lvwTemplate.EnsureVisible(0);
}

}  // namespace quillmere
