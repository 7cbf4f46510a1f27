#include "qt/reading/ReadingPool.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <iterator>
#include <list>
#include <mutex>
#include <system_error>
#include <thread>

namespace quillmere::qt {

namespace {

using Clock = std::chrono::steady_clock;

// How long a thread waits for another job before it ends: scrolling asks for a screen's reads at
// a time, and a thread started for every screen would cost more than the reads.
constexpr auto kIdle = std::chrono::seconds(10);

}  // namespace

// What the pool's threads share with the pool. It lives as long as the last of them: the pool may
// go while a thread is still in a read that never ends.
struct ReadingPool::State {
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<Job> waiting;
  // When each job under way began, to tell the stuck ones.
  std::list<Clock::time_point> busy;
  int threads = 0;  // started and not ended, idle ones included
  int idle = 0;
  int maxThreads = 4;
  std::chrono::milliseconds stuckAfter{1000};
  // Null once the pool is gone: a job ending then is let go.
  QObject* receiver = nullptr;

  // The threads that count against the bound: all but those stuck in one job. Under the lock.
  int Counted(Clock::time_point now) const {
    int stuck = 0;
    for (const auto began : busy) stuck += now - began > stuckAfter ? 1 : 0;
    return threads - stuck;
  }

  // Wakes an idle thread, or starts one where the bound leaves room, for the jobs waiting. Under
  // the lock.
  static void Grow(const std::shared_ptr<State>& state);
  static void Work(const std::shared_ptr<State>& state);
};

void ReadingPool::State::Grow(const std::shared_ptr<State>& state) {
  if (state->idle > 0) state->wake.notify_all();
  const auto now = Clock::now();
  while (state->Counted(now) < state->maxThreads &&
         static_cast<std::size_t>(state->idle) < state->waiting.size()) {
    try {
      std::thread([state] { Work(state); }).detach();
    } catch (const std::system_error&) {
      return;  // no thread now: the jobs wait for the next look
    }
    ++state->threads;
    ++state->idle;  // until it takes its first job
  }
}

void ReadingPool::State::Work(const std::shared_ptr<State>& state) {
  std::unique_lock lock(state->mutex);
  --state->idle;
  for (;;) {
    const auto ready = [&] { return !state->waiting.empty() || state->receiver == nullptr; };
    if (!ready()) {
      ++state->idle;
      state->wake.wait_for(lock, kIdle, ready);
      --state->idle;
    }
    if (state->waiting.empty() || state->receiver == nullptr) {
      --state->threads;
      return;
    }
    Job job = std::move(state->waiting.front());
    state->waiting.pop_front();
    const auto began = state->busy.insert(state->busy.end(), Clock::now());
    lock.unlock();
    try {
      if (job.work) job.work();
    } catch (...) {
      // The job's own affair: its done says what became of it.
    }
    job.work = nullptr;  // what it held is let go here, not under the lock
    lock.lock();
    state->busy.erase(began);
    if (state->receiver != nullptr && job.done) {
      // The receiver cannot go while the lock is held: its pool takes the lock as it goes.
      QMetaObject::invokeMethod(
          state->receiver,
          [state, done = std::move(job.done)] {
            // On the receiver's thread, where the pool is known to be there or not.
            if (state->receiver != nullptr) done();
          },
          Qt::QueuedConnection);
    }
    // A thread stuck past the bound was replaced; back again, one too many ends.
    if (state->Counted(Clock::now()) > state->maxThreads) {
      --state->threads;
      return;
    }
  }
}

ReadingPool::ReadingPool(QObject& receiver, int threads, std::chrono::milliseconds stuckAfter)
    : state_(std::make_shared<State>()) {
  state_->receiver = &receiver;
  state_->maxThreads = std::max(1, threads);
  state_->stuckAfter = stuckAfter;
  recheck_.setInterval(std::max(stuckAfter / 4, std::chrono::milliseconds(10)));
  QObject::connect(&recheck_, &QTimer::timeout, &receiver, [this] { Recheck(); });
}

ReadingPool::~ReadingPool() {
  recheck_.stop();
  std::deque<Job> dropped;  // let go of after the lock, on this thread
  const std::lock_guard lock(state_->mutex);
  state_->receiver = nullptr;
  dropped.swap(state_->waiting);
  state_->wake.notify_all();
}

void ReadingPool::Start(Job job) {
  {
    const std::lock_guard lock(state_->mutex);
    state_->waiting.push_back(std::move(job));
    State::Grow(state_);
  }
  if (!recheck_.isActive()) recheck_.start();
}

void ReadingPool::Recheck() {
  const std::lock_guard lock(state_->mutex);
  State::Grow(state_);
  if (state_->waiting.empty()) recheck_.stop();
}

std::vector<std::uint64_t> ReadingPool::Drop(const std::function<bool(std::uint64_t id)>& drop) {
  // The waiting jobs are taken out and judged outside the lock, then those kept go back before
  // any started meanwhile, in their order.
  std::deque<Job> judged;
  {
    const std::lock_guard lock(state_->mutex);
    judged.swap(state_->waiting);
  }
  std::vector<std::uint64_t> dropped;
  std::erase_if(judged, [&](const Job& job) {
    if (!drop(job.id)) return false;
    dropped.push_back(job.id);
    return true;
  });
  const std::lock_guard lock(state_->mutex);
  state_->waiting.insert(state_->waiting.begin(), std::make_move_iterator(judged.begin()),
                         std::make_move_iterator(judged.end()));
  State::Grow(state_);
  return dropped;
}

std::size_t ReadingPool::Waiting() const {
  const std::lock_guard lock(state_->mutex);
  return state_->waiting.size();
}

std::size_t ReadingPool::Reading() const {
  const std::lock_guard lock(state_->mutex);
  return state_->busy.size();
}

}  // namespace quillmere::qt
