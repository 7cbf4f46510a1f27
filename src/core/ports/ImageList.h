// An ordered collection of pictures by key.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <utility>

#include "core/ports/Picture.h"
#include "core/runtime/KeyIndex.h"

namespace quillmere::platform {

class ItemSource;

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
  // Adds, after what the list holds, the icon of every row of items that has one of its own,
  // under the row's icon key. They are asked for only when the list is first read.
  void AddFrom(std::shared_ptr<const ItemSource> items);
  // Empties the list and gives its memory back.
  void Clear();
  // Raises "Element not found" for a key not present.
  const PicturePtr& Item(const std::string& key) const;
  bool Contains(const std::string& key) const;
  std::size_t Count() const { return Made().size(); }
  const Entries& Items() const { return Made(); }

 private:
  // The entries, with those of the rows added last made first.
  const Entries& Made() const;
  void MakeAdded() const;
  void Put(std::string key, PicturePtr picture) const;

  // A list of many previews holds each key once, in items_: the index keeps only positions.
  mutable Entries items_;
  mutable KeyIndex<> index_;
  mutable std::shared_ptr<const ItemSource> added_;
};

}  // namespace quillmere::platform
