// Filling the template list from one category folder: every file of the application's kinds,
// with its preview picture, else the thumbnail it carries, else the application's default one.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>

#include "core/runtime/KeyIndex.h"
#include "core/runtime/Path.h"
#include "core/runtime/Text.h"
#include "core/runtime/Utf8.h"
#include "core/templates/FileNames.h"
#include "core/templates/TemplateFormats.h"
#include "core/templates/TemplateList.h"

namespace quillmere {

namespace {

constexpr const char* kDefaultIcon = "DefaultIcon";

// Hashing and comparing names with case ignored, so names are looked up as they are, with no
// upper-cased copies.
struct CaseBlindHash {
  std::size_t operator()(std::string_view name) const {
    std::size_t hash = 14695981039346656037ull;  // FNV-1a
    for (CaseFolded folded(name); !folded.Done();)
      hash = (hash ^ static_cast<unsigned char>(folded.Next())) * 1099511628211ull;
    return hash;
  }
};
struct CaseBlindEqual {
  bool operator()(std::string_view a, std::string_view b) const { return SameIgnoringCase(a, b); }
};

constexpr std::string_view kPreviewSuffix = ".BMP";

// The image key of a template: its name without its dot, the extension in upper case
// ("報價單DOT" for 報價單.dot), which is also the name of its preview before ".BMP". Read
// character by character, so that the index of keys hashes and compares them without copies.
class ImageKeyOf {
 public:
  explicit ImageKeyOf(std::string_view name) : parts_(SplitName(name)) {}
  std::size_t Size() const { return parts_.base.size() + parts_.extension.size(); }
  char operator[](std::size_t at) const {
    return at < parts_.base.size() ? parts_.base[at]
                                   : UpperAscii(parts_.extension[at - parts_.base.size()]);
  }
  std::string String() const {
    std::string key(parts_.base);
    for (const char ch : parts_.extension) key.push_back(UpperAscii(ch));
    return key;
  }

 private:
  NameParts parts_;
};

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

// The templates of one category folder, as the list and its image list ask for them. The fill
// keeps only each template's place in the folder's listing; its caption, tag, image key and
// preview are made when the list first draws it or is asked about it, by the same rules for
// every row: the collection's own preview by name first, else the thumbnail a package carries,
// else the application's picture. Two templates whose image keys are equal (names that differ
// only in the case of their extension) share one image list entry, taken by the first of them
// that has a picture; the other shows the application's picture.
class TemplateRows : public platform::ItemSource {
 public:
  TemplateRows(const TemplateList::Services& services, platform::FolderListing listing,
               platform::PicturePtr defaultIcon)
      : s_(services), listing_(std::move(listing)), defaultIcon_(std::move(defaultIcon)) {}

  const std::vector<platform::FileEntry>& Files() const { return listing_.files; }

  // Lists the file at this place of the listing, whose extension is one of the application's.
  void AddTemplate(std::size_t file) {
    rows_.push_back({static_cast<std::uint32_t>(file), kNone, State::Unresolved});
    const auto first = byImageKey_.Add(
        rows_.size() - 1, [this](std::size_t row) -> const std::string& { return Name(row); });
    if (first) rows_.back().sameImageKey = static_cast<std::uint32_t>(*first);
  }

  std::size_t Size() const override { return rows_.size(); }
  std::string_view Key(std::size_t row) const override { return Name(row); }
  std::string Text(std::size_t row) const override {
    std::string base(Base(row));
    // A name from an older Windows disc, in Big5 bytes, is shown as the text it is; the bytes
    // still name the file.
    if (!IsUtf8(base)) {
      if (auto caption = s_.files.Big5ToUtf8(base)) return std::move(*caption);
    }
    return base;
  }
  // The path as the listing found it on disk, so that opening looks nothing up again.
  // The caption with the extension, which tells apart two templates of one name.
  std::string Description(std::size_t row) const override {
    return Text(row).append(".").append(SplitName(Name(row)).extension);
  }
  std::string Tag(std::size_t row) const override {
    return std::string(listing_.path).append(kPathSeparator).append(Name(row));
  }
  std::string IconKey(std::size_t row) const override {
    return Resolved(row).state == State::Own ? ImageKey(row) : std::string(kDefaultIcon);
  }
  platform::PicturePtr Icon(std::size_t row) const override {
    const Row& resolved = Resolved(row);
    return resolved.state == State::Own ? pictures_.at(row) : defaultIcon_;
  }
  bool HasOwnIcon(std::size_t row) const override { return Resolved(row).state == State::Own; }

 private:
  static constexpr std::uint32_t kNone = 0xFFFFFFFFu;
  enum class State : std::uint8_t { Unresolved, Own, Default };
  struct Row {
    std::uint32_t file;
    std::uint32_t sameImageKey;  // the first row with an equal image key, if another
    State state;
  };

  struct ImageKeyHash {
    std::size_t operator()(std::string_view name) const {
      std::size_t hash = 14695981039346656037ull;  // FNV-1a
      const ImageKeyOf key(name);
      for (std::size_t i = 0; i < key.Size(); ++i)
        hash = (hash ^ static_cast<unsigned char>(key[i])) * 1099511628211ull;
      return hash;
    }
  };
  struct ImageKeyEqual {
    bool operator()(std::string_view a, std::string_view b) const {
      const ImageKeyOf keyA(a), keyB(b);
      if (keyA.Size() != keyB.Size()) return false;
      for (std::size_t i = 0; i < keyA.Size(); ++i) {
        if (keyA[i] != keyB[i]) return false;
      }
      return true;
    }
  };

  const std::string& Name(std::size_t row) const { return listing_.files[rows_.at(row).file].name; }
  std::string_view Base(std::size_t row) const { return SplitName(Name(row)).base; }
  std::string ImageKey(std::size_t row) const { return ImageKeyOf(Name(row)).String(); }

  // Finds the row's picture, once.
  const Row& Resolved(std::size_t row) const {
    Row& resolved = rows_.at(row);
    if (resolved.state != State::Unresolved) return resolved;
    resolved.state = State::Default;
    // An earlier template with the same image key that has its picture keeps the key.
    bool taken = false;
    if (resolved.sameImageKey != kNone) {
      for (std::size_t before = resolved.sameImageKey; before < row; ++before) {
        if (ImageKeyEqual()(Name(before), Name(row)) && Resolved(before).state == State::Own) {
          taken = true;
        }
      }
    }
    if (!previews_) previews_.emplace(listing_.files);
    const std::string key = ImageKey(row);
    const std::string& name = Name(row);
    const platform::FileEntry* preview = previews_->Find(key);
    platform::PicturePtr picture;
    std::string path;
    try {
      // The collection's own preview first, else the thumbnail a package carries.
      if (preview != nullptr) {
        path.assign(listing_.path).append(kPathSeparator).append(preview->name);
        picture = s_.pictures.LoadPicture(path, *preview, defaultIcon_);
      }
    } catch (const RuntimeError&) {
      // Not a picture: the template shows the thumbnail it carries or the application's.
    }
    if ((!picture || taken) && PackageOf(UpperAscii(ExtensionOf(name))) != Package::None) {
      try {
        path.assign(listing_.path).append(kPathSeparator).append(name);
        picture = s_.pictures.LoadThumbnail(path, listing_.files[resolved.file], defaultIcon_);
      } catch (const RuntimeError&) {
        // No package: the template shows the application's picture.
      }
    }
    if (picture && !taken) {
      if (pictures_.size() < rows_.size()) pictures_.resize(rows_.size());
      pictures_[row] = std::move(picture);
      resolved.state = State::Own;
    }
    return resolved;
  }

  TemplateList::Services s_;  // references, copied
  platform::FolderListing listing_;
  platform::PicturePtr defaultIcon_;
  KeyIndex<ImageKeyHash, ImageKeyEqual> byImageKey_;
  mutable std::vector<Row> rows_;
  mutable std::vector<platform::PicturePtr> pictures_;  // of the rows that have their own
  mutable std::optional<PreviewIndex> previews_;
};

}  // namespace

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
