// The preview bitmaps of one folder listing, found by their templates' image keys as the
// desktops the collections come from find them: the exact name first, else one that differs only
// in case.
#pragma once

#include <string_view>
#include <vector>

#include "core/ports/FileSystem.h"
#include "core/runtime/KeyIndex.h"
#include "core/runtime/Text.h"

namespace quillmere {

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

// What a preview's name ends with, in any case.
inline constexpr std::string_view kPreviewSuffix = ".BMP";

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

}  // namespace quillmere
