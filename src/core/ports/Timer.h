// A timer whose tick runs on the window's thread.
#pragma once

#include <string>

namespace quillmere::platform {

class Timer {
 public:
  virtual ~Timer() = default;
  virtual bool Enabled() const = 0;
  virtual void SetEnabled(bool enabled) = 0;
  virtual const std::string& Tag() const = 0;
  virtual void SetTag(std::string tag) = 0;
};

}  // namespace quillmere::platform
