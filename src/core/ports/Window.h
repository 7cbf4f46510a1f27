// The top-level window.
#pragma once

namespace quillmere::platform {

class Window {
 public:
  virtual ~Window() = default;

  // Outer size, frame and caption included, in twips. Setting a different size runs the
  // window's resize handler before the call returns.
  virtual float Width() const = 0;
  virtual float Height() const = 0;
  virtual void SetWidth(float width) = 0;
  virtual void SetHeight(float height) = 0;
  // Inner (client) size, in twips.
  virtual float ScaleWidth() const = 0;
  virtual float ScaleHeight() const = 0;
  virtual bool IsMinimised() const = 0;
};

}  // namespace quillmere::platform
