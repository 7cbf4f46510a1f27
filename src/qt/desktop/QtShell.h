// Opening a file with the desktop's default action, and the web address of an Internet shortcut
// in the desktop's browser; the user is told when the desktop has nothing to open a file with,
// or a shortcut was refused. The opener is injectable so that tests never start a real
// application.
#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>

#include "core/ports/Shell.h"
#include "qt/desktop/DesktopPrograms.h"

namespace quillmere::qt {

class DesktopOpener;

class QtShell : public platform::Shell {
 public:
  // A stand-in for the desktop: false means it could not open what it was given.
  using Opener = std::function<bool(const QUrl&)>;
  // Shows the user a message.
  using Reporter = std::function<void(const QString&)>;
  // The desktop's opener program and association query, by name or path, and their environment.
  using Programs = DesktopPrograms;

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
  void OpenWebAddress(const std::string& shortcut, const std::string& address) override;
  void ReportRefusedShortcut(const std::string& shortcut, platform::ShortcutFault fault) override;

 private:
  // What is opened: the URL a stand-in is given, the argument the desktop's opener is given, and
  // the kinds whose applications are asked for, nearest first.
  struct Target {
    QUrl url;
    QByteArray argument;
    QStringList kinds;
  };
  // Opens target; name is what the user knows it by, noApplication what they are told when
  // nothing opens it.
  std::intptr_t Open(const Target& target, const QString& name, const QString& noApplication);
  void Report(const QString& message) const;

  Opener opener_;
  std::unique_ptr<DesktopOpener> desktop_;
  Reporter reporter_;
};

}  // namespace quillmere::qt
