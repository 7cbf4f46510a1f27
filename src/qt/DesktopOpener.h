// Hands a file or a web address to the desktop's opener (xdg-open) on Linux and other free
// desktops, and finds out whether it could be opened. The opener runs in a session of its own,
// not as a child of the program, so what it starts outlives the program; only its exit status
// comes back, through a pipe.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <functional>

namespace quillmere::qt {

class DesktopOpener : public QObject {
 public:
  // The programs asked: the opener, and the query for the application associated with a kind of
  // file. A name is looked up in PATH; an empty query skips the question.
  struct Programs {
    QString open = QStringLiteral("xdg-open");
    QString query = QStringLiteral("xdg-mime");
  };
  enum class Failure {
    kNoApplication,  // nothing is associated with the kind, or the opener said it failed
    kGone,           // the opener found no such file
    kNoOpener,       // the opener is not installed or could not be started
  };
  using Failed = std::function<void(Failure)>;

  explicit DesktopOpener(Programs programs, QObject* parent = nullptr);

  // Asks the desktop to open target (a path's bytes or an address) whose kind is mimeType. On
  // failure, onFailed runs later on the event loop; on success nothing is heard.
  void Open(const QByteArray& target, const QString& mimeType, const Failed& onFailed);

 private:
  void Launch(const QByteArray& target, const Failed& onFailed);

  Programs programs_;
};

}  // namespace quillmere::qt
