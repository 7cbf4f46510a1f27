// Opening a file with the desktop's default action. The opener is injectable so that tests never
// start a real application; by default it is QDesktopServices::openUrl.
#pragma once

#include <QUrl>
#include <functional>

#include "platform/Shell.h"

namespace quillmere::qt {

class QtShell : public platform::Shell {
 public:
  using Opener = std::function<bool(const QUrl&)>;

  QtShell();
  explicit QtShell(Opener opener) : opener_(std::move(opener)) {}

  // The desktop has no window handle of its own here; 0 stands for it.
  platform::WindowHandle GetDesktopWindow() override { return 0; }
  std::intptr_t ShellExecute(platform::WindowHandle owner, const std::string& operation,
                             const std::string& file, const std::string& parameters,
                             const std::string& directory, int showCommand) override;

 private:
  Opener opener_;
};

}  // namespace quillmere::qt
