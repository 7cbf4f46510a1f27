// The one door through which the window's events enter the program: it catches the run-time
// errors that escape a handler and reports them. During start-up an error ends the program;
// afterwards the program reports it and keeps running. Nothing else escapes either: a failure
// that is no run-time error of the program's is reported as an internal error, because an
// exception must never unwind through the window's event loop. The user's actions are taken
// one at a time: one that comes while a handler runs waits until that handler has returned.
#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <string>
#include <utility>

#include "core/ports/Session.h"
#include "core/ports/Timer.h"
#include "core/runtime/RuntimeError.h"

namespace quillmere {

class Dispatcher {
 public:
  explicit Dispatcher(platform::Session& session) : session_(session) {}

  // Called once the window is shown and start-up is over.
  void StartupDone() { startingUp_ = false; }

  // Runs one handler now, even inside another (a change of size is laid out at once). Returns
  // false when it ended in an error (already reported).
  template <typename Handler>
  bool Run(Handler&& handler) {
    if (ended_) return false;
    ++depth_;
    bool done = false;
    try {
      std::forward<Handler>(handler)();
      done = true;
    } catch (const RuntimeError& error) {
      Report(error);
    } catch (const std::exception& error) {
      Report(errors::InternalError(error.what()));
    } catch (...) {
      Report(errors::InternalError("unknown"));
    }
    --depth_;
    if (depth_ == 0 && !draining_) RunHeld();
    return done;
  }

  // Runs the handler of a user's action (a click, a key, a timer's tick): now when no handler
  // is running, otherwise once the running one has returned, after the actions held before it.
  // A single-threaded window queues its input the same way, so the screen ends on the user's
  // last choice and no report opens over another.
  void Post(std::function<void()> handler);
  // Runs a timer's tick as a user's action. A tick held until a handler returned is dropped when
  // the timer was stopped meanwhile: a stopped timer does not tick. A timer that ticks every few
  // milliseconds while a display waits for its page would otherwise run its handler once for
  // every tick held, though the first of them stopped it.
  void PostTick(const platform::Timer& timer, std::function<void()> handler);
  // Keeps something for when no handler runs any more, in turn with the held actions: the
  // platform holds the user's raw input this way, to deliver it afresh then.
  void Hold(std::function<void()> later) { held_.push_back(std::move(later)); }

  // Whether a handler is running, its report included.
  bool Busy() const { return depth_ > 0; }

 private:
  void Report(const RuntimeError& error);
  void RunHeld();

  platform::Session& session_;
  bool startingUp_ = true;
  bool ended_ = false;
  int depth_ = 0;
  bool draining_ = false;
  std::deque<std::function<void()>> held_;
};

}  // namespace quillmere
