// Work on the collection done on the reading pool and answered on the window's thread: the
// order of answers, patience, exceptions, a pool that goes while work is stuck, and a server
// that stopped answering holding no later work.
#include <gtest/gtest.h>
#include <sys/types.h>
#include <unistd.h>

#include <QObject>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "gui/EventLoop.h"
#include "qt/reading/QtBackground.h"
#include "qt/reading/ReadingPool.h"

namespace quillmere::qt {
namespace {

using std::chrono::milliseconds;
using namespace std::chrono_literals;

// A gate that work waits at until it is opened; opened at the latest when the test ends, so no
// thread is left waiting on it.
class Gate {
 public:
  ~Gate() { Open(); }
  void Open() {
    std::call_once(opened_, [this] { promise_.set_value(); });
  }
  // What work waits on: shared, so a thread may outlive the test's gate.
  std::shared_future<void> Waited() const { return future_; }

 private:
  std::promise<void> promise_;
  std::shared_future<void> future_ = promise_.get_future().share();
  std::once_flag opened_;
};

// The news delivered, as the program's dispatcher takes it: in the order given, later, each on
// the window's thread.
class Deliveries {
 public:
  std::function<void(std::function<void()>)> Deliver() {
    return [this](std::function<void()> f) {
      EXPECT_EQ(QThread::currentThread(), receiver.thread());
      held.push_back(std::move(f));
    };
  }
  // Runs what was delivered so far.
  void Run() {
    std::vector<std::function<void()>> now;
    now.swap(held);
    for (const auto& f : now) f();
  }
  QObject receiver;
  std::vector<std::function<void()>> held;
};

platform::BackgroundJob Job(std::function<void()> work, std::function<void()> done) {
  platform::BackgroundJob job;
  job.work = std::move(work);
  job.done = std::move(done);
  return job;
}

TEST(Background, AnswersInTheOrderStartedOnTheWindowsThread) {
  Deliveries news;
  QtBackground background(news.receiver, news.Deliver(), 1);
  std::vector<std::string> happened;
  std::mutex mutex;
  for (int job = 0; job < 5; ++job) {
    background.Start(Job(
        [&, job] {
          const std::lock_guard lock(mutex);
          happened.push_back("work " + std::to_string(job));
        },
        [&, job] {
          EXPECT_EQ(QThread::currentThread(), news.receiver.thread());
          const std::lock_guard lock(mutex);
          happened.push_back("done " + std::to_string(job));
        }));
  }
  ASSERT_TRUE(eventloop::WaitFor([&] { return news.held.size() == 5; }, 5000));
  EXPECT_EQ(background.Waiting() + background.Reading(), 0u);
  {
    const std::lock_guard lock(mutex);
    EXPECT_EQ(happened,
              (std::vector<std::string>{"work 0", "work 1", "work 2", "work 3", "work 4"}))
        << "done runs only once delivered";
  }
  news.Run();
  EXPECT_EQ(std::vector<std::string>(happened.begin() + 5, happened.end()),
            (std::vector<std::string>{"done 0", "done 1", "done 2", "done 3", "done 4"}));
}

TEST(Background, SaysSoWhenWorkTakesLongerThanItsPatience) {
  struct Case {
    const char* what;
    milliseconds patience;
    milliseconds work;
    std::vector<std::string> told;
  };
  const Case cases[] = {
      {"slow", 30ms, 300ms, {"slow", "done"}},
      {"fast", 300ms, 0ms, {"done"}},
      {"no patience asked", 0ms, 0ms, {"done"}},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.what);
    Deliveries news;
    QtBackground background(news.receiver, news.Deliver());
    std::vector<std::string> told;
    platform::BackgroundJob job = Job([took = each.work] { std::this_thread::sleep_for(took); },
                                      [&] { told.push_back("done"); });
    job.patience = each.patience;
    if (each.patience > 0ms) job.slow = [&] { told.push_back("slow"); };
    background.Start(std::move(job));
    // Run as the dispatcher runs news, until well past the patience and the work.
    eventloop::WaitFor(
        [&] {
          news.Run();
          return false;
        },
        600);
    EXPECT_EQ(told, each.told);
  }
}

TEST(Background, AnExceptionEscapingWorkStillEndsInDone) {
  Deliveries news;
  QtBackground background(news.receiver, news.Deliver());
  int done = 0;
  background.Start(Job([] { throw std::runtime_error("the disk said no"); }, [&] { ++done; }));
  background.Start(Job([] { throw 42; }, [&] { ++done; }));
  ASSERT_TRUE(eventloop::WaitFor(
      [&] {
        news.Run();
        return done == 2;
      },
      5000));
}

TEST(Background, GoneItDeliversNothingAndWaitsForNoWork) {
  Deliveries news;
  auto background = std::make_unique<QtBackground>(news.receiver, news.Deliver());
  Gate gate;
  std::atomic<int> ended = 0;
  int told = 0;
  // One job answered but not yet run by the program; one stuck; one whose patience runs out
  // after the end.
  background->Start(Job([] {}, [&] { ++told; }));
  ASSERT_TRUE(eventloop::WaitFor([&] { return news.held.size() == 1; }, 5000));
  background->Start({.work =
                         [waited = gate.Waited(), &ended] {
                           waited.wait();
                           ++ended;
                         },
                     .done = [&] { ++told; },
                     .slow = [&] { ++told; },
                     .patience = 100ms});
  ASSERT_TRUE(eventloop::WaitFor([&] { return background->Reading() == 1; }, 5000));

  const auto start = std::chrono::steady_clock::now();
  background.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - start, 100ms) << "the stuck work was waited for";
  gate.Open();
  ASSERT_TRUE(eventloop::WaitFor([&] { return ended == 1; }, 5000));
  eventloop::Pump(200);
  EXPECT_EQ(news.held.size(), 1u) << "delivered after the end";
  news.Run();
  EXPECT_EQ(told, 0);
}

TEST(Background, WorkStuckOnAServerHoldsNoLaterWorkPastASecond) {
  Deliveries news;
  QtBackground background(news.receiver, news.Deliver(), 2);
  Gate gate;
  // Both threads stuck on a server that stopped answering, then a local folder's listing.
  for (int stuck = 0; stuck < 2; ++stuck) {
    background.Start(Job([waited = gate.Waited()] { waited.wait(); }, [] {}));
  }
  bool listed = false;
  background.Start(Job([] {}, [&] { listed = true; }));
  const auto start = std::chrono::steady_clock::now();
  // No other job comes to look at the pool again.
  ASSERT_TRUE(eventloop::WaitFor(
      [&] {
        news.Run();
        return listed;
      },
      3000));
  const auto took = std::chrono::steady_clock::now() - start;
  EXPECT_GE(took, 900ms) << "the stuck threads counted as stuck too soon";
  EXPECT_LT(took, 1600ms);
  EXPECT_EQ(background.Reading(), 2u);
}

// The pool itself, where the list's reads are dropped as they scroll away.
TEST(ReadingPool, DropsWaitingJobsByTheirIdWhileTheJudgeStartsMore) {
  QObject receiver;
  ReadingPool pool(receiver, 2);
  Gate gate;
  std::vector<std::uint64_t> done;
  const auto job = [&](std::uint64_t id) {
    return ReadingPool::Job{.work = [waited = gate.Waited()] { waited.wait(); },
                            .done = [&done, id] { done.push_back(id); },
                            .id = id};
  };
  for (std::uint64_t id = 0; id < 6; ++id) pool.Start(job(id));
  ASSERT_TRUE(eventloop::WaitFor([&] { return pool.Reading() == 2; }, 5000));
  ASSERT_EQ(pool.Waiting(), 4u);

  // Asked about job 3, the judge (a view that draws) starts job 6.
  const auto dropped = pool.Drop([&](std::uint64_t id) {
    if (id == 3) pool.Start(job(6));
    return id % 2 == 0;
  });
  EXPECT_EQ(dropped, (std::vector<std::uint64_t>{2, 4}));
  EXPECT_EQ(pool.Waiting(), 3u);

  gate.Open();
  ASSERT_TRUE(eventloop::WaitFor([&] { return done.size() == 5; }, 5000));
  std::sort(done.begin(), done.end());
  EXPECT_EQ(done, (std::vector<std::uint64_t>{0, 1, 3, 5, 6}));
}

TEST(ReadingPool, KeepsItsThreadsFromOneScreenToTheNext) {
  QObject receiver;
  ReadingPool pool(receiver, 4);
  std::mutex mutex;
  std::set<pid_t> threads;
  int done = 0;
  // A screen's reads at a time, each screen's read before the next is asked for.
  for (int screen = 0; screen < 5; ++screen) {
    for (int row = 0; row < 8; ++row) {
      pool.Start({.work =
                      [&] {
                        const std::lock_guard lock(mutex);
                        threads.insert(gettid());
                      },
                  .done = [&] { ++done; }});
    }
    ASSERT_TRUE(eventloop::WaitFor([&] { return done == 8 * (screen + 1); }, 5000));
  }
  const std::lock_guard lock(mutex);
  EXPECT_LE(threads.size(), 4u);
}

}  // namespace
}  // namespace quillmere::qt
