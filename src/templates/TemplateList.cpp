// Opening a template from the list: a press arms the template to open, the release opens it.
#include "app/frmMain.h"

namespace quillmere {

namespace {
constexpr int kShowNormal = 1;
}  // namespace

void frmMain::lvwTemplate_MouseDown(int, int, float, float) { state_.PendingTemplate.clear(); }

void frmMain::lvwTemplate_ItemClick(const std::string& itemKey) {
  state_.PendingTemplate = c_.lvwTemplate.Tag(itemKey);
}

void frmMain::lvwTemplate_MouseUp(int Button, int, float, float) {
  if (!state_.PendingTemplate.empty() && Button == kLeftButton) OpenPendingTemplate();
}

void frmMain::lvwTemplate_KeyDown(int KeyCode, int) {
  if (KeyCode != kKeyReturn) {
    state_.PendingTemplate.clear();
    return;
  }
  const auto selected = c_.lvwTemplate.SelectedKey();
  state_.PendingTemplate = selected ? c_.lvwTemplate.Tag(*selected) : std::string();
}

void frmMain::lvwTemplate_KeyUp(int KeyCode, int) {
  if (!state_.PendingTemplate.empty() && KeyCode == kKeyReturn) OpenPendingTemplate();
}

void frmMain::OpenPendingTemplate() {
  // The shell's default action, owned by the desktop window rather than ours.
  s_.shell.ShellExecute(s_.shell.GetDesktopWindow(), "", state_.PendingTemplate, "", "",
                        kShowNormal);
}

}  // namespace quillmere
