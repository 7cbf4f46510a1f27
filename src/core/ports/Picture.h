// A picture the platform has loaded or built in; the core only passes it around.
#pragma once

#include <memory>

namespace quillmere::platform {

class Picture {
 public:
  virtual ~Picture() = default;
  virtual int Width() const = 0;   // pixels
  virtual int Height() const = 0;  // pixels
};

// Pictures are shared: one preview or default picture may stand for many rows.
using PicturePtr = std::shared_ptr<const Picture>;

}  // namespace quillmere::platform
