/*
 * A least-recently-used store: a list of icons newest first, and a map from each picture's address
 * to its node, so nodes move or go without a search.
 */
#include "qt/list/DecodedPictures.h"

namespace quillmere::qt {

const QIcon* DecodedPictures::Find(const platform::Picture* picture) {
  const auto found = at_.find(picture);
  if (found == at_.end()) return nullptr;
  decoded_.splice(decoded_.begin(), decoded_, found->second);
  return &found->second->icon;
}

void DecodedPictures::Keep(const platform::PicturePtr& picture, const QIcon& icon) {
  if (const auto found = at_.find(picture.get()); found != at_.end()) {
    decoded_.erase(found->second);
    at_.erase(found);
  }
  decoded_.push_front({picture, icon});
  at_[picture.get()] = decoded_.begin();
  while (static_cast<int>(decoded_.size()) > limit_) {
    // Erased from the map before the node goes, while the node still holds its picture.
    at_.erase(decoded_.back().picture.get());
    decoded_.pop_back();
  }
}

void DecodedPictures::Clear() {
  decoded_.clear();
  at_.clear();
}

}  // namespace quillmere::qt
