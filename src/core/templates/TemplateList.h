// The template list: the templates of one category folder, with their previews, and the one a
// press or a key armed, to be opened by the matching release. A folder is read off the window's
// thread, and the list is filled when its listing answers: the last display asked for wins, and
// the answers of those it superseded are dropped.
#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/ports/Background.h"
#include "core/ports/FileSystem.h"
#include "core/ports/ImageList.h"
#include "core/ports/ListView.h"
#include "core/ports/PictureLoader.h"
#include "core/ports/Session.h"
#include "core/ports/Shell.h"
#include "core/tabs/TabStrip.h"
#include "core/templates/InternetShortcut.h"
#include "core/templates/Previews.h"

namespace quillmere {

class TemplateList {
 public:
  // The controls the list draws on.
  struct Controls {
    platform::ListView& lvwTemplate;
    platform::ImageList& imlTemplate;
    const platform::ImageList& imlTopButton;
  };
  // The desktop's services it reads, decodes and opens with.
  struct Services {
    platform::FileSystem& files;
    platform::PictureLoader& pictures;
    platform::Shell& shell;
    platform::Session& session;
    platform::Background& background;
  };

  // How long a listing may take before the list says that it is reading.
  static constexpr std::chrono::milliseconds kReadingNoticeAfter{150};

  // Lists the templates of the active application of tabs, under TemplatesRoot. The pictures
  // are asked only for previews that the folder listing allows.
  TemplateList(Controls controls, Services services, const TabRecords& tabs,
               const std::string& TemplatesRoot)
      : previews_(services.pictures),
        c_(controls),
        s_{services.files, previews_, services.shell, services.session, services.background},
        state_(tabs),
        TemplatesRoot_(TemplatesRoot) {}

  // Fills the list from the category folder FolderName once its listing answers; an empty name
  // only empties it. Then listed runs. A folder that cannot be read raises then, after unread
  // has run, the list still showing what it showed (unless it has said meanwhile that it is
  // reading).
  void Show(const std::string& FolderName, std::function<void()> listed = {},
            std::function<void()> unread = {});
  // Shows the application's first category; where its folder is missing, empties the list and
  // reports the folder, once.
  void ShowFirst(const std::string& FirstCategory);
  // Shows the category, or where its folder cannot be read empties the list without a word.
  void ShowQuietly(const std::string& FolderName);
  // Takes every template and picture off the list, and drops the answer of a listing under way.
  void Empty();

  void MouseDown();
  void ItemClick(const std::string& itemKey);
  // The second press of a double click: users of large-icon lists double-click out of habit, and
  // a double click opens once. On another item than the first press's it is a click like any
  // other.
  void ItemDblClick(const std::string& itemKey);
  void MouseUp(int Button);
  void KeyDown(int KeyCode);
  void KeyUp(int KeyCode);

 private:
  // What a listing that cannot be read does once it answers.
  enum class WhenUnread { kRaise, kReportFirst, kEmpty };
  // What one listing's work found, kept for its answer.
  struct Reading;

  void Read(const std::string& FolderName, WhenUnread whenUnread, std::function<void()> listed,
            std::function<void()> unread);
  void Fill(Reading& reading);
  void Unread(const Reading& reading);
  // Drops the answer of the listing under way, if one is.
  void Supersede();
  void Clear();
  void OpenPendingTemplate();
  // Opens the shortcuts whose reads have answered, up to the first still being read.
  void OpenAnsweredShortcuts();

  ListedPreviews previews_;
  Controls c_;
  Services s_;
  const TabRecords& state_;
  const std::string& TemplatesRoot_;
  // The full path of the template to open, or empty.
  std::string PendingTemplate;
  // The item the last click was on, which the second press of a double click leaves alone.
  std::string clickedKey_;
  // The shortcuts opened whose reads have not all been acted on, in the order they were opened.
  struct ShortcutOpening {
    std::string path;
    std::optional<platform::ShortcutAddress> shortcut;  // once read
    bool answered = false;
  };
  std::deque<std::shared_ptr<ShortcutOpening>> openings_;
  // Whether the listing under way has been superseded: its work, not yet begun, reads nothing,
  // and its answer is dropped.
  std::shared_ptr<std::atomic<bool>> superseded_;
};

}  // namespace quillmere
