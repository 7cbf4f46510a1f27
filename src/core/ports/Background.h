// Work on the collection, done off the window's thread. A collection lives on a file server,
// where every read is a round trip; the window must never wait on one.
#pragma once

#include <chrono>
#include <functional>

namespace quillmere::platform {

struct BackgroundJob {
  // Run on another thread. It touches only what it owns and what may be used from any thread
  // (the file system's reading). It catches its own errors; one that escapes it is dropped and
  // done still runs.
  std::function<void()> work;
  // Run on the window's thread once work has ended, as news that enters the program like the
  // page's: one handler at a time, never inside another.
  std::function<void()> done;
  // Where given, run on the window's thread, in the same way, when work has not ended within
  // patience; done comes after it.
  std::function<void()> slow;
  std::chrono::milliseconds patience{0};
};

class Background {
 public:
  virtual ~Background() = default;
  // Runs job's work as soon as a thread is free. Jobs are started in the order given; a job that
  // never ends (a server that stopped answering) holds a thread, not the others. Once the program
  // has ended, done and slow are dropped, and nothing waits for work to end.
  virtual void Start(BackgroundJob job) = 0;
};

}  // namespace quillmere::platform
