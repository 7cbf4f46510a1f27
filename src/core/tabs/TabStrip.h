// The tab strip: the records of the applications it offers, which one is active, where each tab
// lies and how it is painted, and which tab a press or a key chooses.
#pragma once

#include <array>
#include <memory>
#include <optional>

#include "core/ports/ImageList.h"
#include "core/ports/PictureBox.h"
#include "core/ports/TabFaces.h"
#include "core/runtime/Checked.h"
#include "core/tabs/clsAppTab.h"

namespace quillmere {

// The application records and the active one: the part of the program's state that the strip
// keeps and the other parts read.
struct TabRecords {
  static constexpr int kTabSlots = 5;

  std::array<std::unique_ptr<clsAppTab>, kTabSlots> AppTabs;
  Int16 AppTabCount;
  Int16 ActiveTab;

  // The record in slot index: "Subscript out of range" outside 0 to 4, "Object variable not
  // set" for a slot not filled yet.
  clsAppTab& Tab(Int16 index) const;
  clsAppTab& ActiveRecord() const { return Tab(ActiveTab); }
};

class TabStrip {
 public:
  TabStrip(TabRecords& tabs, platform::PictureBox& picLogo, const platform::ImageList& imlTopButton,
           platform::TabFaces& faces)
      : tabs_(tabs), picLogo_(picLogo), imlTopButton_(imlTopButton), faces_(faces) {}

  // Fills the strip's records, the first one active.
  void Load();
  // Lays the tabs out along the strip's width, tells the strip its tabs and paints them.
  void Redraw();
  // Makes a tab the active one; an index outside the strip raises before anything changes.
  void Activate(Int16 index);

  // The tab under a point of the strip, as the last redraw placed them.
  std::optional<Int16> TabAt(float X, float Y) const;
  // The tab a key of the focused strip chooses, and the tab a window-wide shortcut chooses.
  std::optional<Int16> TabForKey(int KeyCode, int Shift) const;
  std::optional<Int16> TabForShortcut(int KeyCode, int Shift) const;

 private:
  TabRecords& tabs_;
  platform::PictureBox& picLogo_;
  const platform::ImageList& imlTopButton_;
  platform::TabFaces& faces_;
};

}  // namespace quillmere
