// The one door through which the window's events enter the program: it catches the run-time
// errors that escape a handler and reports them. During start-up an error ends the program;
// afterwards the program reports it and keeps running. Nothing else escapes either: a failure
// that is no run-time error of the program's is reported as an internal error, because an
// exception must never unwind through the window's event loop.
#pragma once

#include <exception>
#include <string>
#include <utility>

#include "platform/Session.h"
#include "runtime/RuntimeError.h"

namespace quillmere {

class Dispatcher {
 public:
  explicit Dispatcher(platform::Session& session) : session_(session) {}

  // Called once the window is shown and start-up is over.
  void StartupDone() { startingUp_ = false; }

  // Runs one handler. Returns false when it ended in an error (already reported).
  template <typename Handler>
  bool Run(Handler&& handler) {
    if (ended_) return false;
    try {
      std::forward<Handler>(handler)();
      return true;
    } catch (const RuntimeError& error) {
      Report(error);
    } catch (const std::exception& error) {
      Report(errors::InternalError(error.what()));
    } catch (...) {
      Report(errors::InternalError("unknown"));
    }
    return false;
  }

 private:
  void Report(const RuntimeError& error);

  platform::Session& session_;
  bool startingUp_ = true;
  bool ended_ = false;
};

}  // namespace quillmere
