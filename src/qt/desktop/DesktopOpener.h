// Hands a file or a web address to the desktop's opener (xdg-open) on Linux and other free
// desktops, and finds out whether it could be opened. Whether an application opens a kind is
// asked as the desktop asks it: the kind, then each kind it is a sort of, in the shared MIME
// database's order; xdg-mime alone asks only the kind. The opener runs in a session of its own,
// not as a child of the program, so what it starts outlives the program; only its exit status
// comes back, through a pipe.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>

#include "qt/desktop/DesktopPrograms.h"

namespace quillmere::qt {

class DesktopOpener : public QObject {
 public:
  enum class Failure {
    kNoApplication,  // nothing is associated with the kind, or the opener said it failed
    kGone,           // the opener found no such file
    kNoOpener,       // the opener is not installed or could not be started
  };
  using Failed = std::function<void(Failure)>;

  explicit DesktopOpener(DesktopPrograms programs, QObject* parent = nullptr);

  // Asks the desktop to open target (a path's bytes or an address) whose kinds are kinds: its
  // own first, then those it is a sort of, nearest first. On failure, onFailed runs later on the
  // event loop; on success nothing is heard.
  void Open(const QByteArray& target, const QStringList& kinds, const Failed& onFailed);

 private:
  // Asks whether an application opens kinds[from] or a kind after it, and launches the opener on
  // the first that has one.
  void Ask(const QString& query, const QByteArray& target, const QStringList& kinds, qsizetype from,
           const Failed& onFailed);
  void Launch(const QByteArray& target, const Failed& onFailed);

  DesktopPrograms programs_;
};

}  // namespace quillmere::qt
