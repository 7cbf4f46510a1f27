// What the template list keeps between its events: the template that a press or a key armed,
// to be opened by the matching release. frmMain holds one.
#pragma once

#include <string>

namespace quillmere {

struct TemplateList {
  // The full path of the template to open, or empty.
  std::string PendingTemplate;
};

}  // namespace quillmere
