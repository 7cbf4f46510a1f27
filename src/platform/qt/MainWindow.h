// The main window and its controls, with their design-time values.
#pragma once

#include "app/frmMain.h"
#include "platform/ImageList.h"
#include "platform/qt/QtFrame.h"
#include "platform/qt/QtListView.h"
#include "platform/qt/QtPictureBox.h"
#include "platform/qt/QtTimer.h"
#include "platform/qt/QtWindow.h"
#include "platform/qt/web/QtBrowser.h"

namespace quillmere::qt {

class MainWindow : public QtWindow {
 public:
  MainWindow();

  // The controls as the program sees them.
  Controls ProgramControls();

  // Owned by the window, in creation order within each container.
  QtPictureBox* picMain;
  QtFrame* fraLeft;
  QtPictureBox* picLogo;
  QtImage* imgLogo;
  QtImage* imgLogo2;
  QtFrame* fraBottom;
  QtFrame* fraTop;
  QtListView* lvwTemplate;
  QtBrowser* ieCategory;
  QtTimer Timer1{2};
  const platform::ImageList imlTopButton;
  platform::ImageList imlTemplate;
};

}  // namespace quillmere::qt
