// The main window: its controls, the program's state, its parts (the tab strip, the category
// pane and the template list), and every handler of the window's events, which coordinate the
// parts.
#pragma once

#include <string>

#include "core/app/Controls.h"
#include "core/app/ProgramState.h"
#include "core/app/Services.h"
#include "core/categories/CategoryPane.h"
#include "core/search/TemplateSearch.h"
#include "core/tabs/TabStrip.h"
#include "core/templates/TemplateList.h"

namespace quillmere {

class frmMain {
 public:
  frmMain(Controls controls, Services services);

  ProgramState& State() { return state_; }
  const ProgramState& State() const { return state_; }

  // Start-up and layout.
  void Form_Load();
  void Form_Resize();
  void picMain_Resize();
  void picLogo_Resize();
  void Timer1_Timer();

  // The category pane.
  void ShowApplication();
  void ieCategory_DownloadComplete();
  // The page's document has gone with the process that showed it (ended or crashed).
  void ieCategory_DocumentGone();
  bool tblCategory_onclick(const platform::ClickedElement& clicked);

  // The tab strip.
  void picLogo_MouseDown(int Button, int Shift, float X, float Y);
  // The keyboard: the focused strip's keys, and the keys of the whole window, which come here
  // before the control with the focus sees them. A key taken is set to 0.
  void picLogo_KeyDown(int& KeyCode, int Shift);
  void Form_KeyDown(int& KeyCode, int Shift);
  // Makes a tab the active one and shows its application, as a press on the tab does.
  void ActivateTab(Int16 index);

  // The template list.
  void ShowCategory(const std::string& FolderName);
  void lvwTemplate_MouseDown(int Button, int Shift, float X, float Y);
  void lvwTemplate_ItemClick(const std::string& itemKey);
  // The second press of a double click, on the item itemKey.
  void lvwTemplate_ItemDblClick(const std::string& itemKey);
  void lvwTemplate_MouseUp(int Button, int Shift, float X, float Y);
  void lvwTemplate_KeyDown(int KeyCode, int Shift);
  void lvwTemplate_KeyUp(int KeyCode, int Shift);

  // The find bar: its field's text changed, a key in its field (one taken is set to 0), its
  // close button.
  void txtFind_Change(const std::string& text);
  void txtFind_KeyDown(int& KeyCode, int Shift);
  void txtFind_KeyUp(int KeyCode, int Shift);
  void cmdFindClose_Click();

 private:
  void RedrawTabStrip();
  void RecoverPage(const platform::PageFault& fault);
  void ListWhileThePageIsAway();
  void ShowCategoryShown();
  void CloseFind();
  // What the template list and the search read, open and report with.
  TemplateList::Services ListServices();

  Controls c_;
  Services s_;
  ProgramState state_;
  TabStrip tabs_;
  CategoryPane pane_;
  TemplateList list_;
  TemplateSearch search_;
};

}  // namespace quillmere
