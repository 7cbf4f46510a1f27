// Waiting in the tests of the assembled program: the window's own event loop runs, as the
// program runs it, until a condition holds. (Polling with processEvents, as QTest::qWaitFor
// does, can leave the program's 2 ms timer waiting for seconds while the engine keeps the loop
// busy.)
#pragma once

#include <QEventLoop>
#include <QObject>
#include <QTimer>

namespace quillmere::qt::eventloop {

inline constexpr int kWait = 20000;

template <typename Condition>
bool WaitFor(Condition condition, int ms = kWait) {
  if (condition()) return true;
  QEventLoop loop;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (condition()) loop.quit();
  });
  poll.start(10);
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
  return condition();
}

// Runs the window's event loop for a while.
inline void Pump(int ms) {
  WaitFor([] { return false; }, ms);
}

}  // namespace quillmere::qt::eventloop
