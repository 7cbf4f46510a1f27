// A small bounded pool of threads for reads of the collection, which may be slow (a file server)
// or never end (one that stopped answering). A job's work runs on one of its threads and its done
// on the receiver's thread. Nothing ever waits on a read, not even the pool's end: its threads
// are detached, and a read that never ends holds its own thread only.
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace quillmere::qt {

class ReadingPool {
 public:
  struct Job {
    // Run on a pool thread. An exception that escapes it is dropped; done still runs.
    std::function<void()> work;
    // Run on the receiver's thread once work has ended, while the pool is there; dropped after.
    std::function<void()> done;
    // What the job is known by when waiting jobs are dropped.
    std::uint64_t id = 0;
  };

  // A thread held by one job for longer than stuckAfter no longer counts against the bound of
  // threads: a server that stopped answering keeps later reads (of a local folder, say) waiting
  // no longer than that. The pool is made, asked and ended on the receiver's thread.
  explicit ReadingPool(QObject& receiver, int threads = 4,
                       std::chrono::milliseconds stuckAfter = std::chrono::seconds(1));
  // Drops the jobs not yet begun; those under way end on their own threads, unwaited, and their
  // done goes nowhere. A job holds what its work touches, so nothing goes from under it.
  ~ReadingPool();
  ReadingPool(const ReadingPool&) = delete;
  ReadingPool& operator=(const ReadingPool&) = delete;

  // Starts the job after those waiting, as soon as a thread is free.
  void Start(Job job);
  // Drops the jobs not yet begun that drop(id) says, and tells which they were. drop is asked
  // without the pool's lock held: it may ask a view, which may start jobs.
  std::vector<std::uint64_t> Drop(const std::function<bool(std::uint64_t id)>& drop);
  // How many jobs wait, and how many are under way now (stuck ones included).
  std::size_t Waiting() const;
  std::size_t Reading() const;

 private:
  struct State;
  // While jobs wait, their chance of a thread is looked at again now and then: a job stuck past
  // the bound frees a place without any new job coming to look.
  void Recheck();

  std::shared_ptr<State> state_;
  QTimer recheck_;
};

}  // namespace quillmere::qt
