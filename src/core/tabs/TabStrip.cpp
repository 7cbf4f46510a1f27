// Filling the strip's records, and laying out, announcing and painting its tabs.
#include "core/tabs/TabStrip.h"

#include <vector>

#include "core/runtime/RuntimeError.h"

namespace quillmere {

clsAppTab& TabRecords::Tab(Int16 index) const {
  if (index.Value() < 0 || index.Value() >= kTabSlots) throw errors::SubscriptOutOfRange();
  const auto& slot = AppTabs[static_cast<std::size_t>(index.Value())];
  if (!slot) throw errors::ObjectNotSet("AppTabs");
  return *slot;
}

void TabStrip::Load() {
  tabs_.AppTabCount = 5;
  tabs_.AppTabs = {};
  for (Int16 i = 0; i <= tabs_.AppTabCount - 1; i += 1) {
    tabs_.AppTabs[static_cast<std::size_t>(i.Value())] = std::make_unique<clsAppTab>();
  }
  tabs_.Tab(0).Initial("Word");
  tabs_.Tab(1).Initial("Excel");
  tabs_.Tab(2).Initial("PowerPoint");
  tabs_.Tab(3).Initial("Access");
  tabs_.Tab(4).Initial("The Web");
  tabs_.ActiveTab = 0;
  tabs_.Tab(0).Activated = true;
}

void TabStrip::Redraw() {
  TabCoord rightX = TabCoord::Round(picLogo_.ScaleWidth());
  for (Int16 i = tabs_.AppTabCount - 1; i >= 0; i -= 1) tabs_.Tab(i).CalCoordinator(rightX);
  // The strip is told its tabs once they are laid out, before any of the painting can fail.
  std::vector<platform::TabFace> faces;
  for (Int16 i = 0; i <= tabs_.AppTabCount - 1; i += 1) {
    const clsAppTab& tab = tabs_.Tab(i);
    faces.push_back({tab.Text, static_cast<float>(tab.X1.Value()),
                     static_cast<float>(tab.Y1.Value()), static_cast<float>(tab.X2.Value()),
                     static_cast<float>(tab.Y2.Value()), tab.Activated});
  }
  faces_.ShowTabs(faces);
  tabs_.Tab(0).CleanAll(picLogo_);
  for (Int16 i = 0; i <= tabs_.AppTabCount - 1; i += 1) {
    tabs_.Tab(i).Show(picLogo_, imlTopButton_);
  }
}

}  // namespace quillmere
