// A frame used as a coloured band.
#pragma once

#include "core/ports/Control.h"
#include "core/runtime/Colour.h"

namespace quillmere::platform {

class Frame : public Control {
 public:
  virtual Colour BackColor() const = 0;
  virtual void SetBackColor(Colour colour) = 0;
};

}  // namespace quillmere::platform
