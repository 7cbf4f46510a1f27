// A picture the platform has loaded or built in; the core only passes it around.
#pragma once

namespace quillmere::platform {

class Picture {
 public:
  virtual ~Picture() = default;
  virtual int Width() const = 0;   // pixels
  virtual int Height() const = 0;  // pixels
};

}  // namespace quillmere::platform
