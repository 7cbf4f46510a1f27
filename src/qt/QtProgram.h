// The whole program on the Qt platform: the window, the desktop's services and the program
// itself, with every event of the window passed through the dispatcher.
#pragma once

#include <QProcessEnvironment>
#include <functional>
#include <memory>
#include <vector>

#include "core/app/Dispatcher.h"
#include "core/app/frmMain.h"
#include "qt/MainWindow.h"
#include "qt/desktop/QtSession.h"
#include "qt/desktop/QtShell.h"
#include "qt/images/QtPictureLoader.h"
#include "qt/reading/QtBackground.h"
#include "std/DiskFileSystem.h"

namespace quillmere::qt {

class QtProgram {
 public:
  struct Options {
    QtShell::Opener opener;           // default: the desktop's opener
    QtSession::MessageSink messages;  // default: a message box
    QString programFolder;            // default: the executable's folder
    // What the desktop's opener and the application it starts run in: the environment the user
    // started the program with.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  };

  QtProgram() : QtProgram(Options{}) {}
  // A chosen collection replaces the Templates in the program's folder.
  explicit QtProgram(const Options& options, QString collection = {});
  // The window outlives the program it calls into: its events are cut off first, and the rows
  // that the program's parts make for it are let go.
  ~QtProgram();

  // Loads and shows the window. False when start-up failed (already reported).
  bool Start();

  MainWindow& Window() { return window_; }
  frmMain& Form() { return form_; }
  // Work on the collection, off the window's thread; its answers enter through the dispatcher.
  QtBackground& Background() { return background_; }

 private:
  void Wire();
  void Unwire();
  template <typename Slot, typename Handler>
  void Connect(Slot& slot, Handler handler);
  template <typename Handler>
  auto Through(Handler handler);
  template <typename Handler>
  auto Queued(Handler handler);
  class InputHold;

  MainWindow window_;
  platform::DiskFileSystem files_;
  QtPictureLoader pictures_;
  QtShell shell_;
  QtSession session_;
  frmMain form_;
  Dispatcher dispatcher_;
  // Goes before the dispatcher it delivers to.
  QtBackground background_;
  std::unique_ptr<InputHold> inputHold_;
  // What cuts off each handler set on the window.
  std::vector<std::function<void()>> cuts_;
};

}  // namespace quillmere::qt
