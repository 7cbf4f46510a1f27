// The decoded pictures near the screen, the most recently drawn first: the list keeps only these,
// so that a folder of thousands of previews costs what the screen shows.
#pragma once

#include <QIcon>
#include <list>
#include <unordered_map>

#include "core/ports/Picture.h"

namespace quillmere::qt {

class DecodedPictures {
 public:
  // The icon kept for this picture, made the most recently drawn; null when it is not kept.
  const QIcon* Find(const platform::Picture* picture);
  // Keeps the icon as the most recently drawn, letting go of the least recently drawn past the
  // limit.
  void Keep(const platform::PicturePtr& picture, const QIcon& icon);
  void Clear();

  int Limit() const { return limit_; }
  void SetLimit(int limit) { limit_ = limit; }
  int Count() const { return static_cast<int>(decoded_.size()); }

 private:
  struct Decoded {
    platform::PicturePtr picture;
    QIcon icon;
  };
  std::list<Decoded> decoded_;
  std::unordered_map<const platform::Picture*, std::list<Decoded>::iterator> at_;
  int limit_ = 64;
};

}  // namespace quillmere::qt
