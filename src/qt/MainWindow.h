// The main window and its controls, built from the window's design-time data.
#pragma once

#include "core/app/Controls.h"
#include "core/ports/ImageList.h"
#include "qt/controls/QtFrame.h"
#include "qt/controls/QtPictureBox.h"
#include "qt/controls/QtTimer.h"
#include "qt/controls/QtWindow.h"
#include "qt/list/QtFindBar.h"
#include "qt/list/QtListView.h"
#include "qt/tabs/QtTabStrip.h"
#include "qt/web/QtBrowser.h"

namespace quillmere::qt {

class MainWindow : public QtWindow {
 public:
  MainWindow();

  ~MainWindow() override;

  // The controls as the program sees them.
  Controls ProgramControls();

  // A key pressed anywhere in the window, before the control with the focus sees it; a key the
  // program took comes back as 0 and goes no further.
  std::function<void(int& keyCode, int shift)> onKeyDown;

  // Owned by the window, in creation order within each container.
  QtPictureBox* picMain;
  QtFrame* fraLeft;
  QtTabStrip* picLogo;
  QtImage* imgLogo;
  QtImage* imgLogo2;
  QtFrame* fraBottom;
  QtFrame* fraTop;
  QtListView* lvwTemplate;
  // Along the bottom of the list, shown only when asked for.
  QtFindBar* fraFind;
  QtBrowser* ieCategory;
  QtTimer Timer1;
  const platform::ImageList imlTopButton;
  platform::ImageList imlTemplate;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  bool focusNextPrevChild(bool next) override;
};

}  // namespace quillmere::qt
