#include "core/app/Dispatcher.h"

namespace quillmere {

void Dispatcher::Report(const RuntimeError& error) {
  session_.ReportError(error);
  if (startingUp_) {
    ended_ = true;
    session_.EndProgram();
  }
}

void Dispatcher::Post(std::function<void()> handler) {
  if (ended_) return;
  if (Busy()) {
    Hold([this, handler = std::move(handler)] { Run(handler); });
    return;
  }
  Run(handler);
}

void Dispatcher::PostTick(const platform::Timer& timer, std::function<void()> handler) {
  Post([&timer, handler = std::move(handler)] {
    if (timer.Enabled()) handler();
  });
}

void Dispatcher::RunHeld() {
  // Each held action runs in turn as if it had just come; what comes while it runs is held
  // behind the rest.
  draining_ = true;
  while (!held_.empty() && !ended_) {
    std::function<void()> next = std::move(held_.front());
    held_.pop_front();
    next();
  }
  if (ended_) held_.clear();
  draining_ = false;
}

}  // namespace quillmere
