// The templates of one category folder, as the list and its image list ask for them.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ports/FileSystem.h"
#include "core/ports/ListView.h"
#include "core/runtime/KeyIndex.h"
#include "core/runtime/Path.h"
#include "core/runtime/Utf8.h"
#include "core/templates/ImageKey.h"
#include "core/templates/PreviewIndex.h"
#include "core/templates/TemplateFormats.h"
#include "core/templates/TemplateList.h"

namespace quillmere {

// The image list's key of the application's picture, which templates without their own show.
inline constexpr const char* kDefaultIcon = "DefaultIcon";

// The templates of one category folder, as the list and its image list ask for them. The fill
// keeps only each template's place in the folder's listing; its caption, tag, image key and
// preview are made when the list first draws it or is asked about it, by the same rules for
// every row: the collection's own preview by name first, else the thumbnail a package carries,
// else the application's picture. Two templates whose image keys are equal (names that differ
// only in the case of their extension) share one image list entry, taken by the first of them
// that has a picture; the other shows the application's picture.
class TemplateRows : public platform::ItemSource {
 public:
  TemplateRows(const TemplateList::Services& services, platform::FolderListing listing)
      : s_(services), listing_(std::move(listing)) {}

  // The application's picture, which the rows without their own show; given before the list
  // first asks for a row.
  void SetDefaultIcon(platform::PicturePtr defaultIcon) { defaultIcon_ = std::move(defaultIcon); }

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
  const Row& Resolved(std::size_t row) const;

  TemplateList::Services s_;  // references, copied
  platform::FolderListing listing_;
  platform::PicturePtr defaultIcon_;
  KeyIndex<ImageKeyHash, ImageKeyEqual> byImageKey_;
  mutable std::vector<Row> rows_;
  mutable std::vector<platform::PicturePtr> pictures_;  // of the rows that have their own
  mutable std::optional<PreviewIndex> previews_;
};

}  // namespace quillmere
