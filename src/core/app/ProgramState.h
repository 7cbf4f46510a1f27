// The program-wide variables, owned by the running program: each part's share, and the folders.
#pragma once

#include <string>

#include "core/categories/Categories.h"
#include "core/tabs/TabStrip.h"

namespace quillmere {

struct ProgramState : TabRecords, CategoryNames {
  std::string AppFolder;
  std::string TemplatesRoot;
};

}  // namespace quillmere
