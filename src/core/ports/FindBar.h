// The bar along the bottom of the template list in which the user types what to find. It is
// shown only when asked for; hidden, it takes no room and nothing of the window changes.
#pragma once

#include <cstddef>
#include <optional>

namespace quillmere::platform {

class FindBar {
 public:
  virtual ~FindBar() = default;
  // Shows the bar, with the keyboard in its field.
  virtual void Show() = 0;
  // Hides the bar and empties its field.
  virtual void Hide() = 0;
  virtual bool Visible() const = 0;
  // How many templates the list shows as results, told to the user and to a screen reader; with
  // nothing, the list shows no results (the field is empty, or the bar closed).
  virtual void ShowCount(std::optional<std::size_t> results) = 0;
};

}  // namespace quillmere::platform
