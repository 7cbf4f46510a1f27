/*
 * Decides, before the browser starts, whether running as root would meet its sandbox, and returns
 * the message to show if so.
 */
#include "qt/desktop/RootSandbox.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QtGlobal>

namespace quillmere::qt {

QString RootSandboxProblem() {
  // Only the effective user id counts; any other user gets an empty answer.
  if (geteuid() != 0) return {};
  // Root may turn the sandbox off on purpose; the program never does it for anyone.
  if (qEnvironmentVariableIntValue("QTWEBENGINE_DISABLE_SANDBOX") != 0) return {};
  // The flag is found anywhere in the string, so it counts whatever other flags stand beside it.
  if (qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS").contains(QStringLiteral("--no-sandbox"))) {
    return {};
  }
  return QCoreApplication::translate(
      "RootSandbox",
      "Quillmere cannot start as root: its category page runs in a browser whose sandbox does "
      "not work for the root user.\n\n"
      "Start Quillmere as an ordinary user. If you must run it as root, and you trust the "
      "template collection and its page, start it with QTWEBENGINE_DISABLE_SANDBOX=1 set in its "
      "environment, which turns the browser's sandbox off for that run.");
}

}  // namespace quillmere::qt
