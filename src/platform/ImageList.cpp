#include "platform/ImageList.h"

#include "runtime/RuntimeError.h"

namespace quillmere::platform {

void ImageList::Add(std::string key, PicturePtr picture) {
  if (Contains(key)) throw errors::KeyNotUnique(std::move(key));
  index_.emplace(key, items_.size());
  items_.emplace_back(std::move(key), std::move(picture));
}

void ImageList::Clear() {
  items_.clear();
  index_.clear();
}

const PicturePtr& ImageList::Item(const std::string& key) const {
  const auto found = index_.find(key);
  if (found == index_.end()) throw errors::ElementNotFound(key);
  return items_[found->second].second;
}

bool ImageList::Contains(const std::string& key) const { return index_.contains(key); }

}  // namespace quillmere::platform
