// Opening a template from the list: a press arms the template to open, the release opens it.
#include "core/templates/TemplateList.h"

#include "core/runtime/Keys.h"

namespace quillmere {

namespace {
constexpr int kShowNormal = 1;
}  // namespace

void TemplateList::Empty() {
  c_.lvwTemplate.Clear();
  c_.lvwTemplate.SetIcons(nullptr);
  c_.imlTemplate.Clear();
}

void TemplateList::MouseDown() { PendingTemplate.clear(); }

void TemplateList::ItemClick(const std::string& itemKey) {
  PendingTemplate = c_.lvwTemplate.Tag(itemKey);
}

void TemplateList::MouseUp(int Button) {
  if (!PendingTemplate.empty() && Button == kLeftButton) OpenPendingTemplate();
}

void TemplateList::KeyDown(int KeyCode) {
  if (KeyCode != kKeyReturn) {
    PendingTemplate.clear();
    return;
  }
  const auto selected = c_.lvwTemplate.SelectedKey();
  PendingTemplate = selected ? c_.lvwTemplate.Tag(*selected) : std::string();
}

void TemplateList::KeyUp(int KeyCode) {
  if (!PendingTemplate.empty() && KeyCode == kKeyReturn) OpenPendingTemplate();
}

void TemplateList::OpenPendingTemplate() {
  // The shell's default action, owned by the desktop window rather than ours.
  s_.shell.ShellExecute(s_.shell.GetDesktopWindow(), "", PendingTemplate, "", "", kShowNormal);
}

}  // namespace quillmere
