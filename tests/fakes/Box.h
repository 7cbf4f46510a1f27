// A control's place and size in twips, compared and printed whole in the tests.
#pragma once

#include <ostream>

#include "core/ports/Control.h"

namespace quillmere::test {

struct Box {
  float left, top, width, height;
  bool operator==(const Box&) const = default;
};

inline std::ostream& operator<<(std::ostream& out, const Box& b) {
  return out << "(" << b.left << ", " << b.top << ", " << b.width << ", " << b.height << ")";
}

inline Box BoxOf(const platform::Control& c) { return {c.Left(), c.Top(), c.Width(), c.Height()}; }

}  // namespace quillmere::test
