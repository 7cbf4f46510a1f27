// Filling the template list from one category folder: every file of the application's kinds,
// with its preview picture, else the thumbnail it carries, else the application's default one.
#include <algorithm>
#include <string_view>

#include "runtime/KeyIndex.h"
#include "runtime/Path.h"
#include "runtime/Text.h"
#include "runtime/Utf8.h"
#include "templates/FileNames.h"
#include "templates/TemplateFormats.h"
#include "templates/TemplateList.h"

namespace quillmere {

namespace {

constexpr const char* kDefaultIcon = "DefaultIcon";

// Hashing and comparing names with case ignored, so names are looked up as they are, with no
// upper-cased copies.
struct CaseBlindHash {
  std::size_t operator()(std::string_view name) const {
    std::size_t hash = 14695981039346656037ull;  // FNV-1a
    for (char ch : name)
      hash = (hash ^ static_cast<unsigned char>(UpperAscii(ch))) * 1099511628211ull;
    return hash;
  }
};
struct CaseBlindEqual {
  bool operator()(std::string_view a, std::string_view b) const { return SameIgnoringCase(a, b); }
};

constexpr std::string_view kPreviewSuffix = ".BMP";

// The preview bitmaps of one folder listing by name, found as the desktops the collections
// come from find them: the exact name first, else one that differs only in case. Built once
// per listing, so finding n previews costs n look-ups, not n scans of the folder; indexed by
// the name before ".BMP", which is the template's key, so a look-up makes no name of its own.
class PreviewIndex {
 public:
  explicit PreviewIndex(const std::vector<platform::FileEntry>& files) : files_(files) {
    for (std::size_t i = 0; i < files.size(); ++i) {
      if (IsPreview(i)) byStem_.Add(i, Stems());  // the first in listing order stays
    }
  }

  // The preview of the template whose key is key.
  const platform::FileEntry* Find(std::string_view key) const {
    const auto found = byStem_.Find(key, Stems());
    if (!found) return nullptr;
    // Names that differ only in case lie together in listing order.
    for (std::size_t i = *found;
         i < files_.size() && IsPreview(i) && CaseBlindEqual()(Stem(i), key); ++i) {
      const std::string& name = files_[i].name;
      if (Stem(i) == key && name.ends_with(kPreviewSuffix)) return &files_[i];
    }
    return &files_[*found];
  }

 private:
  bool IsPreview(std::size_t at) const {
    const std::string& name = files_[at].name;
    return name.size() >= kPreviewSuffix.size() &&
           CaseBlindEqual()(std::string_view(name).substr(name.size() - kPreviewSuffix.size()),
                            kPreviewSuffix);
  }
  std::string_view Stem(std::size_t at) const {
    const std::string& name = files_[at].name;
    return std::string_view(name).substr(0, name.size() - kPreviewSuffix.size());
  }
  struct StemOf {
    const PreviewIndex* index;
    std::string_view operator()(std::size_t at) const { return index->Stem(at); }
  };
  StemOf Stems() const { return {this}; }

  const std::vector<platform::FileEntry>& files_;
  KeyIndex<CaseBlindHash, CaseBlindEqual> byStem_;
};

}  // namespace

void TemplateList::Show(const std::string& FolderName) {
  const std::string application =
      TemplatesRoot_ + kPathSeparator + state_.ActiveRecord().Text + kPathSeparator;
  std::string folder = application + FolderName;
  // A folder that cannot be read fails here, before anything on screen has changed.
  platform::FolderListing listing;
  try {
    listing = s_.files.ListFolder(folder);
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
    folder = application + *big5;
  }

  Empty();
  if (FolderName.empty()) return;

  const platform::PicturePtr defaultIcon = c_.imlTopButton.Item(state_.ActiveRecord().DefaultIcon);
  c_.imlTemplate.Add(kDefaultIcon, defaultIcon);
  c_.lvwTemplate.SetIcons(&c_.imlTemplate);

  const PreviewIndex previews(listing.files);
  // Made once and reused, so that an item costs no path of its own.
  std::string path, tag;
  for (const platform::FileEntry& file : listing.files) {
    const std::string& name = file.name;
    const clsAppTab& tab = state_.ActiveRecord();
    const std::string base = BaseNameOf(name);
    // Compared against the stored upper-case extensions.
    const std::string ext = UpperAscii(ExtensionOf(name));
    if (ext.empty() || !IsTemplateExtension(tab, ext)) continue;

    std::string key = base + ext;
    const platform::FileEntry* preview = previews.Find(key);
    bool loaded = false;
    try {
      // The collection's own preview first, else the thumbnail a package carries.
      if (preview != nullptr) {
        path.assign(listing.path).append(kPathSeparator).append(preview->name);
        c_.imlTemplate.Add(key, s_.pictures.LoadPicture(path, *preview, defaultIcon));
        loaded = true;
      }
    } catch (const RuntimeError&) {
      // Not a picture: the template shows the thumbnail it carries or the application's.
    }
    if (!loaded && PackageOf(ext) != Package::None) {
      try {
        path.assign(listing.path).append(kPathSeparator).append(name);
        c_.imlTemplate.Add(key, s_.pictures.LoadThumbnail(path, file, defaultIcon));
        loaded = true;
      } catch (const RuntimeError&) {
        // No package: the template shows the application's picture.
      }
    }
    if (!loaded) key = kDefaultIcon;
    // A name from an older Windows disc, in Big5 bytes, is shown as the text it is; the bytes
    // still name the file.
    std::optional<std::string> caption;
    if (!IsUtf8(base)) caption = s_.files.Big5ToUtf8(base);
    c_.lvwTemplate.Add(name, caption ? *caption : base, key);
    c_.lvwTemplate.SetTag(name, tag.assign(folder).append(kPathSeparator).append(name));
  }

  s_.session.DoEvents();
  if (c_.lvwTemplate.Count() > 0) c_.lvwTemplate.EnsureVisible(0);
}

}  // namespace quillmere
