// The program-wide variables, owned by the running program.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "runtime/Checked.h"
#include "tabs/clsAppTab.h"

namespace quillmere {

struct ProgramState {
  static constexpr int kTabSlots = 5;

  std::array<std::unique_ptr<clsAppTab>, kTabSlots> AppTabs;
  Int16 AppTabCount;
  Int16 ActiveTab;
  std::string AppFolder;
  std::string TemplatesRoot;
  std::string FirstCategory;
  // The category names of the application being shown, in order.
  std::vector<std::string> List1;

  // The record in slot index: "Subscript out of range" outside 0 to 4, "Object variable not
  // set" for a slot not filled yet.
  clsAppTab& Tab(Int16 index) const;
  clsAppTab& ActiveRecord() const { return Tab(ActiveTab); }
};

}  // namespace quillmere
