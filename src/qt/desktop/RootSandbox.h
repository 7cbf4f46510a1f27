// QtWebEngine's browser refuses to start its sandbox for root and then ends the program with one
// line of its own. The program says instead what to do, before the browser is started.
#pragma once

#include <QString>

namespace quillmere::qt {

// What to tell someone who runs the program as root while the browser's sandbox is still on,
// or empty where the browser can start (an ordinary user, or root who turned it off knowingly).
QString RootSandboxProblem();

}  // namespace quillmere::qt
