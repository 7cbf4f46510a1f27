// Opening a template from the list: a press arms the template to open, the release opens it.
#include "app/frmMain.h"

namespace quillmere {

namespace {
constexpr int kShowNormal = 1;
}  // namespace

void frmMain::lvwTemplate_MouseDown(int, int, float, float) { list_.PendingTemplate.clear(); }

void frmMain::lvwTemplate_ItemClick(const std::string& itemKey) {
  list_.PendingTemplate = c_.lvwTemplate.Tag(itemKey);
}

void frmMain::lvwTemplate_MouseUp(int Button, int, float, float) {
  if (!list_.PendingTemplate.empty() && Button == kLeftButton) OpenPendingTemplate();
}

void frmMain::lvwTemplate_KeyDown(int KeyCode, int) {
  if (KeyCode != kKeyReturn) {
    list_.PendingTemplate.clear();
    return;
  }
  const auto selected = c_.lvwTemplate.SelectedKey();
  list_.PendingTemplate = selected ? c_.lvwTemplate.Tag(*selected) : std::string();
}

void frmMain::lvwTemplate_KeyUp(int KeyCode, int) {
  if (!list_.PendingTemplate.empty() && KeyCode == kKeyReturn) OpenPendingTemplate();
}

void frmMain::OpenPendingTemplate() {
  // The shell's default action, owned by the desktop window rather than ours.
  s_.shell.ShellExecute(s_.shell.GetDesktopWindow(), "", list_.PendingTemplate, "", "",
                        kShowNormal);
}

}  // namespace quillmere
