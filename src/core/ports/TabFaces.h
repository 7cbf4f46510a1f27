// What the tab strip shows besides its painting: each tab's label and place, and which tab is
// the active one. The keyboard's focus mark and assistive technologies are drawn from it.
#pragma once

#include <string>
#include <vector>

namespace quillmere::platform {

struct TabFace {
  std::string label;
  // The tab's corners, in twips of the strip.
  float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  bool active = false;
  bool operator==(const TabFace&) const = default;
};

class TabFaces {
 public:
  virtual ~TabFaces() = default;
  // The tabs as the strip now stands, each time the program has laid them out anew: after a
  // switch has happened, and after the strip has changed size.
  virtual void ShowTabs(const std::vector<TabFace>& tabs) = 0;
};

}  // namespace quillmere::platform
