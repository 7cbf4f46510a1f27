// The find bar as the program last set it.
#pragma once

#include <optional>

#include "core/ports/FindBar.h"

namespace quillmere::fakes {

class FakeFindBar : public platform::FindBar {
 public:
  void Show() override {
    visible = true;
    ++shown;
  }
  void Hide() override { visible = false; }
  bool Visible() const override { return visible; }
  void ShowCount(std::optional<std::size_t> results) override { count = results; }

  bool visible = false;
  int shown = 0;
  std::optional<std::size_t> count;
};

}  // namespace quillmere::fakes
