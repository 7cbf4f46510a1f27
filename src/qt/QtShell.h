// Opening a file with the desktop's default action. Internet shortcuts are opened at their web
// address where the desktop cannot open them itself, and the user is told when the desktop has
// nothing to open a file with. The opener is injectable so that tests never start a real
// application.
#pragma once

#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

#include "core/ports/Shell.h"

namespace quillmere::qt {

class DesktopOpener;

class QtShell : public platform::Shell {
 public:
  // A stand-in for the desktop: false means it could not open what it was given.
  using Opener = std::function<bool(const QUrl&)>;
  // Shows the user a message.
  using Reporter = std::function<void(const QString&)>;
  // The desktop's opener program and association query, by name or path.
  struct Programs {
    QString open = QStringLiteral("xdg-open");
    QString query = QStringLiteral("xdg-mime");
  };

  // The desktop's own opener.
  QtShell();
  explicit QtShell(Opener opener);
  // The desktop's opener, run as the given programs (stand-ins in tests).
  explicit QtShell(const Programs& programs);
  ~QtShell() override;
  QtShell(QtShell&&) noexcept;
  QtShell& operator=(QtShell&&) noexcept;

  void SetReporter(Reporter reporter) { reporter_ = std::move(reporter); }

  // The desktop has no window handle of its own here; 0 stands for it.
  platform::WindowHandle GetDesktopWindow() override { return 0; }
  std::intptr_t ShellExecute(platform::WindowHandle owner, const std::string& operation,
                             const std::string& file, const std::string& parameters,
                             const std::string& directory, int showCommand) override;

 private:
  void Report(const QString& message) const;

  Opener opener_;
  std::unique_ptr<DesktopOpener> desktop_;
  Reporter reporter_;
};

}  // namespace quillmere::qt
