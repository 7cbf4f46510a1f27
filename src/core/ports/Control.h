// A control placed in its container, measured in twips.
#pragma once

namespace quillmere::platform {

class Control {
 public:
  virtual ~Control() = default;

  virtual float Left() const = 0;
  virtual float Top() const = 0;
  virtual float Width() const = 0;
  virtual float Height() const = 0;
  // A change of size notifies the control's resize handler before Move returns; setting the size
  // it already has notifies nothing.
  virtual void Move(float left, float top, float width, float height) = 0;

  void SetLeft(float left) { Move(left, Top(), Width(), Height()); }
  void SetTop(float top) { Move(Left(), top, Width(), Height()); }
  void SetWidth(float width) { Move(Left(), Top(), width, Height()); }
  void SetHeight(float height) { Move(Left(), Top(), Width(), height); }
};

}  // namespace quillmere::platform
