// An ordered collection of pictures by key.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Picture.h"

namespace quillmere::platform {

using PicturePtr = std::shared_ptr<const Picture>;

class ImageList {
 public:
  // Raises "Key is not unique" for a key already present.
  void Add(std::string key, PicturePtr picture);
  void Clear();
  // Raises "Element not found" for a key not present.
  const PicturePtr& Item(const std::string& key) const;
  bool Contains(const std::string& key) const;
  std::size_t Count() const { return items_.size(); }
  const std::vector<std::pair<std::string, PicturePtr>>& Items() const { return items_; }

 private:
  std::vector<std::pair<std::string, PicturePtr>> items_;
  std::unordered_map<std::string, std::size_t> index_;  // key to position in items_
};

}  // namespace quillmere::platform
