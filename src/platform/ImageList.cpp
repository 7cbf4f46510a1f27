#include "platform/ImageList.h"

#include "runtime/RuntimeError.h"

namespace quillmere::platform {

namespace {

auto KeysOf(const ImageList::Entries& items) {
  return [&items](std::size_t at) -> std::string_view { return items[at].first; };
}

}  // namespace

ImageList& ImageList::operator=(const ImageList& other) {
  if (this == &other) return *this;
  Clear();
  for (const auto& [key, picture] : other.items_) Add(key, picture);
  return *this;
}

void ImageList::Add(std::string key, PicturePtr picture) {
  items_.emplace_back(std::move(key), std::move(picture));
  if (index_.Add(items_.size() - 1, KeysOf(items_))) {
    std::string taken = std::move(items_.back().first);
    items_.pop_back();
    throw errors::KeyNotUnique(std::move(taken));
  }
}

void ImageList::Clear() {
  // Swapped with empty ones: clear() would keep the buckets and blocks of a large list.
  Entries().swap(items_);
  index_.Clear();
}

const PicturePtr& ImageList::Item(const std::string& key) const {
  // A fill asks for the picture it has just added: found without a look-up.
  if (!items_.empty() && items_.back().first == key) return items_.back().second;
  const auto found = index_.Find(key, KeysOf(items_));
  if (!found) throw errors::ElementNotFound(key);
  return items_[*found].second;
}

bool ImageList::Contains(const std::string& key) const {
  return index_.Find(key, KeysOf(items_)).has_value();
}

}  // namespace quillmere::platform
