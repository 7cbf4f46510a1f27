#include "qt/list/PreviewReaders.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <iterator>
#include <mutex>
#include <thread>

#include "qt/images/QtPreview.h"

namespace quillmere::qt {

// How long a thread waits for another read before it ends: scrolling asks for a screen's reads
// at a time, and a thread started for every screen would cost more than the reads.
constexpr auto kIdle = std::chrono::seconds(10);

// What the pool's threads share with the readers. It lives as long as the last of them: the
// readers may go while a thread is still in a read that never ends.
struct PreviewReaders::State {
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<Read> waiting;
  std::size_t reading = 0;
  int threads = 0;  // started and not ended, idle ones included
  int idle = 0;
  int maxThreads = 2;
  // Null once the readers are gone: a read ending then is let go.
  QObject* receiver = nullptr;
  Done done;

  // Wakes an idle thread, or starts one where the pool has room, for the reads waiting. Called
  // under the lock.
  static void Grow(const std::shared_ptr<State>& state);
  static void Work(const std::shared_ptr<State>& state);
};

void PreviewReaders::State::Grow(const std::shared_ptr<State>& state) {
  if (state->idle > 0) state->wake.notify_all();
  while (state->threads < state->maxThreads &&
         static_cast<std::size_t>(state->idle) < state->waiting.size()) {
    try {
      std::thread([state] { Work(state); }).detach();
    } catch (const std::system_error&) {
      return;  // no thread now: the reads wait for the next one
    }
    ++state->threads;
    ++state->idle;  // until it takes its first read
  }
}

void PreviewReaders::State::Work(const std::shared_ptr<State>& state) {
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
    Read read = std::move(state->waiting.front());
    state->waiting.pop_front();
    ++state->reading;
    lock.unlock();
    QImage picture = static_cast<const QtPreview&>(*read.preview).DecodeOrNull();
    lock.lock();
    --state->reading;
    // The receiver cannot go while the lock is held: its readers take the lock as they go.
    if (state->receiver == nullptr) continue;
    QMetaObject::invokeMethod(
        state->receiver,
        [state, preview = std::move(read.preview), picture = std::move(picture)] {
          // On the receiver's thread, where the readers are known to be there or not.
          if (state->receiver != nullptr) state->done(preview, picture);
        },
        Qt::QueuedConnection);
  }
}

PreviewReaders::PreviewReaders(QObject& receiver, Done done, int threads)
    : state_(std::make_shared<State>()) {
  state_->receiver = &receiver;
  state_->done = std::move(done);
  state_->maxThreads = threads;
}

PreviewReaders::~PreviewReaders() {
  std::deque<Read> dropped;  // let go of after the lock, on this thread
  const std::lock_guard lock(state_->mutex);
  state_->receiver = nullptr;
  dropped.swap(state_->waiting);
  state_->wake.notify_all();
}

void PreviewReaders::Queue(Read read) {
  const std::lock_guard lock(state_->mutex);
  state_->waiting.push_back(std::move(read));
  State::Grow(state_);
}

std::vector<platform::PicturePtr> PreviewReaders::Drop(
    const std::function<bool(std::size_t row)>& drop) {
  // The waiting reads are taken out and judged outside the lock: judging asks the view, and a
  // view asked where an item lies may draw it, and so queue its read.
  std::deque<Read> judged;
  {
    const std::lock_guard lock(state_->mutex);
    judged.swap(state_->waiting);
  }
  std::vector<platform::PicturePtr> dropped;
  std::erase_if(judged, [&](Read& read) {
    if (!drop(read.row)) return false;
    dropped.push_back(std::move(read.preview));
    return true;
  });
  // Those kept go back before any queued meanwhile, in their order.
  const std::lock_guard lock(state_->mutex);
  state_->waiting.insert(state_->waiting.begin(), std::make_move_iterator(judged.begin()),
                         std::make_move_iterator(judged.end()));
  State::Grow(state_);
  return dropped;
}

std::size_t PreviewReaders::Waiting() const {
  const std::lock_guard lock(state_->mutex);
  return state_->waiting.size();
}

std::size_t PreviewReaders::Reading() const {
  const std::lock_guard lock(state_->mutex);
  return state_->reading;
}

}  // namespace quillmere::qt
