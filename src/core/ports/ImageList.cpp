/*
 * Keeps pictures in the order they were added, in a deque, with a KeyIndex that holds only their
 * positions and reads each key back from the deque. A source handed to AddFrom is held as pending
 * until MakeAdded turns its rows into entries; every read and every Add, AddFrom or copy makes the
 * pending rows first. Put appends an entry and then indexes it, taking it out again when the key
 * is already present.
 */
#include "core/ports/ImageList.h"

#include "core/ports/ListView.h"
#include "core/runtime/RuntimeError.h"

namespace quillmere::platform {

namespace {

// The index stores positions only, so each look-up reads the key at a position from the entries.
auto KeysOf(const ImageList::Entries& items) {
  return [&items](std::size_t at) -> std::string_view { return items[at].first; };
}

}  // namespace

ImageList& ImageList::operator=(const ImageList& other) {
  if (this == &other) return *this;
  Clear();
  // Reading other.Items() makes other's pending rows first, so the copy gets entries and shares no
  // source.
  for (const auto& [key, picture] : other.Items()) Add(key, picture);
  return *this;
}

void ImageList::Add(std::string key, PicturePtr picture) {
  // Pending rows are made first so that they stay ahead of the new key, and a clash between them
  // raises KeyNotUnique here.
  MakeAdded();
  Put(std::move(key), std::move(picture));
}

void ImageList::Put(std::string key, PicturePtr picture) const {
  items_.emplace_back(std::move(key), std::move(picture));
  // Add returns the position of an equal key. The entry just appended is popped so that items_ and
  // the index stay in step, and its key goes into the error.
  if (index_.Add(items_.size() - 1, KeysOf(items_))) {
    std::string taken = std::move(items_.back().first);
    items_.pop_back();
    throw errors::KeyNotUnique(std::move(taken));
  }
}

void ImageList::AddFrom(std::shared_ptr<const ItemSource> items) {
  MakeAdded();
  added_ = std::move(items);
}

const ImageList::Entries& ImageList::Made() const {
  MakeAdded();
  return items_;
}

void ImageList::MakeAdded() const {
  if (!added_) return;
  // Taken out before the loop: if Put raises partway, the rows already put stay and the source is
  // not made again on the next read.
  const std::shared_ptr<const ItemSource> items = std::move(added_);
  added_.reset();
  for (std::size_t row = 0; row < items->Size(); ++row) {
    // Rows without an icon of their own use one the list already holds, so they add nothing.
    if (!items->HasOwnIcon(row)) continue;
    Put(items->IconKey(row), items->Icon(row));
  }
}

void ImageList::Clear() {
  added_.reset();
  // Swapped with empty ones: clear() would keep the buckets and blocks of a large list.
  Entries().swap(items_);
  index_.Clear();
}

const PicturePtr& ImageList::Item(const std::string& key) const {
  MakeAdded();
  // A fill asks for the picture it has just added: found without a look-up.
  if (!items_.empty() && items_.back().first == key) return items_.back().second;
  const auto found = index_.Find(key, KeysOf(items_));
  // The detail of the error is the key asked for.
  if (!found) throw errors::ElementNotFound(key);
  return items_[*found].second;
}

bool ImageList::Contains(const std::string& key) const {
  MakeAdded();
  return index_.Find(key, KeysOf(items_)).has_value();
}

}  // namespace quillmere::platform
