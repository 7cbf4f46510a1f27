/*
 * Lists one category folder and keeps the files whose upper-cased extension belongs to the tab's
 * application. ListCategoryFolder retries a missing folder under its Big5 name. ReadCategory hands
 * the listing to TemplateRows and marks each template by its position in that listing.
 */
#include "core/templates/CategoryReading.h"

#include "core/runtime/RuntimeError.h"
#include "core/runtime/Text.h"
#include "core/templates/FileNames.h"
#include "core/templates/TemplateFormats.h"

namespace quillmere {

namespace {

platform::FolderListing ListCategoryFolder(platform::FileSystem& files,
                                           const std::string& applicationFolder,
                                           const std::string& FolderName) {
  try {
    return files.ListFolder(applicationFolder + FolderName);
  } catch (const RuntimeError& error) {
    // Only "Path not found" on a non-empty name is retried, and only when the Big5 conversion
    // yields a different name; any other failure is rethrown unchanged.
    const auto big5 = error.Number() == errors::kPathNotFound && !FolderName.empty()
                          ? files.Utf8ToBig5(FolderName)
                          : std::nullopt;
    if (!big5 || *big5 == FolderName) throw;
    try {
      return files.ListFolder(applicationFolder + *big5);
    } catch (const RuntimeError&) {
      throw error;  // reported under the name the catalogue gives
    }
  }
}

}  // namespace

std::shared_ptr<TemplateRows> ReadCategory(const TemplateList::Services& services,
                                           const clsAppTab& tab,
                                           const std::string& applicationFolder,
                                           const std::string& FolderName) {
  auto rows = std::make_shared<TemplateRows>(
      services, ListCategoryFolder(services.files, applicationFolder, FolderName));
  std::string ext;  // reused, so that a template costs no string of its own
  for (std::size_t at = 0; at < rows->Files().size(); ++at) {
    // Compared against the stored upper-case extensions.
    ext.assign(SplitName(rows->Files()[at].name).extension);
    for (char& ch : ext) ch = UpperAscii(ch);
    // A name without a dot, or one ending in a dot, has an empty extension and is skipped.
    if (ext.empty() || !IsTemplateExtension(tab, ext)) continue;
    // Templates are marked by index, so they keep the listing's order.
    rows->AddTemplate(at);
  }
  return rows;
}

}  // namespace quillmere
