#include "platform/ImageList.h"

#include <algorithm>

#include "runtime/RuntimeError.h"

namespace quillmere::platform {

void ImageList::Add(std::string key, PicturePtr picture) {
  if (Contains(key)) throw errors::KeyNotUnique(std::move(key));
  items_.emplace_back(std::move(key), std::move(picture));
}

const PicturePtr& ImageList::Item(const std::string& key) const {
  const auto found = std::find_if(items_.begin(), items_.end(),
                                  [&](const auto& item) { return item.first == key; });
  if (found == items_.end()) throw errors::ElementNotFound(key);
  return found->second;
}

bool ImageList::Contains(const std::string& key) const {
  return std::any_of(items_.begin(), items_.end(),
                     [&](const auto& item) { return item.first == key; });
}

}  // namespace quillmere::platform
