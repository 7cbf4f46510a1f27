#include "core/search/SearchedCategory.h"

#include "core/runtime/Text.h"
#include "core/search/SearchForm.h"
#include "core/templates/FileNames.h"

namespace quillmere {

namespace {

// The category's folder, under its name or, on a collection copied from an older Windows disc,
// its Big5 name.
platform::FolderListing ListCategory(platform::FileSystem& files, const std::string& application,
                                     const std::string& category) {
  try {
    return files.ListFolder(application + category);
  } catch (const RuntimeError& error) {
    const auto big5 =
        error.Number() == errors::kPathNotFound ? files.Utf8ToBig5(category) : std::nullopt;
    if (!big5 || *big5 == category) throw;
    return files.ListFolder(application + *big5);
  }
}

}  // namespace

SearchedCategory ReadSearchedCategory(const TemplateList::Services& services,
                                      const platform::ChineseVariants& variants,
                                      const std::string& application, const clsAppTab& app,
                                      const std::string& category,
                                      platform::PicturePtr defaultIcon) {
  SearchedCategory found;
  found.rows = std::make_shared<TemplateRows>(
      services, ListCategory(services.files, application, category), std::move(defaultIcon));
  TemplateRows& rows = *found.rows;
  std::string ext;
  for (std::size_t at = 0; at < rows.Files().size(); ++at) {
    ext.assign(SplitName(rows.Files()[at].name).extension);
    for (char& ch : ext) ch = UpperAscii(ch);
    if (ext.empty() || !IsTemplateExtension(app, ext)) continue;
    rows.AddTemplate(at);
  }
  found.forms.reserve(rows.Size());
  for (std::size_t row = 0; row < rows.Size(); ++row)
    found.forms.push_back(SearchForm(rows.Text(row), variants));
  return found;
}

}  // namespace quillmere
