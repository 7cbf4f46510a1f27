#include "platform/ImageList.h"

#include "runtime/RuntimeError.h"

namespace quillmere::platform {

ImageList& ImageList::operator=(const ImageList& other) {
  if (this == &other) return *this;
  Clear();
  for (const auto& [key, picture] : other.items_) Add(key, picture);
  return *this;
}

void ImageList::Add(std::string key, PicturePtr picture) {
  items_.emplace_back(std::move(key), std::move(picture));
  if (!index_.emplace(items_.back().first, items_.size() - 1).second) {
    std::string taken = std::move(items_.back().first);
    items_.pop_back();
    throw errors::KeyNotUnique(std::move(taken));
  }
}

void ImageList::Clear() {
  // Swapped with empty ones: clear() would keep the buckets and blocks of a large list.
  Entries().swap(items_);
  std::unordered_map<std::string_view, std::size_t>().swap(index_);
}

const PicturePtr& ImageList::Item(const std::string& key) const {
  // A fill asks for the picture it has just added: found without a look-up.
  if (!items_.empty() && items_.back().first == key) return items_.back().second;
  const auto found = index_.find(key);
  if (found == index_.end()) throw errors::ElementNotFound(key);
  return items_[found->second].second;
}

bool ImageList::Contains(const std::string& key) const { return index_.contains(key); }

}  // namespace quillmere::platform
