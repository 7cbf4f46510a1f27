// An ordered collection of pictures by key.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <utility>

#include "platform/Picture.h"
#include "runtime/KeyIndex.h"

namespace quillmere::platform {

using PicturePtr = std::shared_ptr<const Picture>;

class ImageList {
 public:
  using Entries = std::deque<std::pair<std::string, PicturePtr>>;

  ImageList() = default;
  ImageList(const ImageList& other) { *this = other; }
  ImageList& operator=(const ImageList& other);
  ImageList(ImageList&& other) noexcept = default;
  ImageList& operator=(ImageList&& other) noexcept = default;

  // Raises "Key is not unique" for a key already present.
  void Add(std::string key, PicturePtr picture);
  // Empties the list and gives its memory back.
  void Clear();
  // Raises "Element not found" for a key not present.
  const PicturePtr& Item(const std::string& key) const;
  bool Contains(const std::string& key) const;
  std::size_t Count() const { return items_.size(); }
  const Entries& Items() const { return items_; }

 private:
  // A list of many previews holds each key once, in items_: the index keeps only positions.
  Entries items_;
  KeyIndex<> index_;
};

}  // namespace quillmere::platform
