// Work off the window's thread, done when a test says: every job waits in order until the test
// runs it (work, then done), as answers that come later; or, with atOnce, inside Start.
#pragma once

#include <cstddef>
#include <deque>

#include "core/ports/Background.h"

namespace quillmere::fakes {

class FakeBackground : public platform::Background {
 public:
  void Start(platform::BackgroundJob job) override {
    ++started;
    waiting.push_back(std::move(job));
    if (atOnce) RunAll();
  }
  // Runs the job waiting at this place, and takes it out. A job that never ends is one never run.
  void Run(std::size_t at = 0) {
    platform::BackgroundJob job = std::move(waiting.at(at));
    waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(at));
    if (job.work) job.work();
    if (job.done) job.done();
  }
  void RunAll() {
    while (!waiting.empty()) Run();
  }

  bool atOnce = false;
  int started = 0;
  std::deque<platform::BackgroundJob> waiting;
};

}  // namespace quillmere::fakes
