// What the category pane keeps between events: its hold on the loaded page and its table, and
// how often in a row the page has been reloaded for the same missing object. frmMain holds one.
#pragma once

#include <string>

#include "platform/Browser.h"

namespace quillmere {

struct CategoryPane {
  // A page that fails the same way this many reloads in a row is broken, not merely unready.
  static constexpr int kMaxPageRecoveries = 3;

  // Whether the table of the page is held; its clicks are received only then.
  bool tblCategory = false;
  platform::Document* webDoc = nullptr;
  // Page recoveries in a row that ended in the same missing object, and which one it was.
  int pageRecoveries = 0;
  std::string lastPageFault;
};

}  // namespace quillmere
