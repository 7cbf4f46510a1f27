// The template list: the templates of one category folder, with their previews, and the one a
// press or a key armed, to be opened by the matching release.
#pragma once

#include <string>

#include "core/ports/FileSystem.h"
#include "core/ports/ImageList.h"
#include "core/ports/ListView.h"
#include "core/ports/PictureLoader.h"
#include "core/ports/Session.h"
#include "core/ports/Shell.h"
#include "core/tabs/TabStrip.h"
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
  };

  // Lists the templates of the active application of tabs, under TemplatesRoot. The pictures
  // are asked only for previews that the folder listing allows.
  TemplateList(Controls controls, Services services, const TabRecords& tabs,
               const std::string& TemplatesRoot)
      : previews_(services.pictures),
        c_(controls),
        s_{services.files, previews_, services.shell, services.session},
        state_(tabs),
        TemplatesRoot_(TemplatesRoot) {}

  // Fills the list from the category folder FolderName; an empty name only empties it. A
  // folder that cannot be read raises before anything on screen has changed.
  void Show(const std::string& FolderName);
  // Shows the application's first category; where its folder is missing, empties the list and
  // reports the folder, once.
  void ShowFirst(const std::string& FirstCategory);
  // Takes every template and picture off the list.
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
  void OpenPendingTemplate();

  ListedPreviews previews_;
  Controls c_;
  Services s_;
  const TabRecords& state_;
  const std::string& TemplatesRoot_;
  // The full path of the template to open, or empty.
  std::string PendingTemplate;
  // The item the last click was on, which the second press of a double click leaves alone.
  std::string clickedKey_;
};

}  // namespace quillmere
