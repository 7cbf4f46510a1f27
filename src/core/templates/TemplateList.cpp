// Opening a template from the list: a press arms the template to open, the release opens it.
#include "core/templates/TemplateList.h"

#include <memory>
#include <optional>

#include "core/runtime/Keys.h"
#include "core/templates/InternetShortcut.h"

namespace quillmere {

namespace {
constexpr int kShowNormal = 1;
}  // namespace

void TemplateList::Empty() {
  Supersede();
  Clear();
}

void TemplateList::Clear() {
  clickedKey_.clear();
  c_.lvwTemplate.SetNotice(platform::ListNotice::kNone);
  c_.lvwTemplate.Clear();
  c_.lvwTemplate.SetIcons(nullptr);
  c_.imlTemplate.Clear();
}

void TemplateList::MouseDown() { PendingTemplate.clear(); }

void TemplateList::ItemClick(const std::string& itemKey) {
  PendingTemplate = c_.lvwTemplate.Tag(itemKey);
  clickedKey_ = itemKey;
}

void TemplateList::ItemDblClick(const std::string& itemKey) {
  // The press before it disarmed the list, so its release opens nothing.
  if (itemKey != clickedKey_) ItemClick(itemKey);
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
  // An Internet shortcut is judged here, on every system, and only its web address goes to the
  // desktop: a shortcut handed to a shell as it is would run a local program it names.
  // The file is read off the window's thread, as the collection's every read is; what the user
  // opened is opened, whatever they did meanwhile, in the order they opened it.
  if (platform::IsInternetShortcut(PendingTemplate)) {
    auto opening = std::make_shared<ShortcutOpening>();
    opening->path = PendingTemplate;
    openings_.push_back(opening);
    platform::BackgroundJob job;
    job.work = [opening, &files = s_.files] {
      opening->shortcut = platform::ReadShortcutFile(files, opening->path);
    };
    job.done = [this, opening] {
      opening->answered = true;
      OpenAnsweredShortcuts();
    };
    s_.background.Start(std::move(job));
    return;
  }
  // The shell's default action, owned by the desktop window rather than ours.
  s_.shell.ShellExecute(s_.shell.GetDesktopWindow(), "", PendingTemplate, "", "", kShowNormal);
}

void TemplateList::OpenAnsweredShortcuts() {
  while (!openings_.empty() && openings_.front()->answered) {
    const std::shared_ptr<ShortcutOpening> opening = std::move(openings_.front());
    openings_.pop_front();
    if (!opening->shortcut) continue;  // its read was dropped
    if (opening->shortcut->fault == platform::ShortcutFault::kNone) {
      s_.shell.OpenWebAddress(opening->path, opening->shortcut->address);
    } else {
      s_.shell.ReportRefusedShortcut(opening->path, opening->shortcut->fault);
    }
  }
}

}  // namespace quillmere
