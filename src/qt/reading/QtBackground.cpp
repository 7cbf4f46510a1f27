/*
 * Runs each job's work on a ReadingPool and hands its done to deliver on the receiver's thread. If
 * the job outlasts its patience, its slow is handed over too. Every delivery holds alive_ only
 * weakly, so once this object is destroyed nothing more runs.
 */
#include "qt/reading/QtBackground.h"

#include <QTimer>

namespace quillmere::qt {

struct QtBackground::Delivery {
  bool done = false;
};

QtBackground::QtBackground(QObject& receiver, std::function<void(std::function<void()>)> deliver,
                           int threads)
    : receiver_(receiver), deliver_(std::move(deliver)), pool_(receiver, threads) {}

QtBackground::~QtBackground() = default;

void QtBackground::Deliver(std::function<void()> f) {
  if (!f) return;
  // Only a weak pointer is held here, so after destruction lock() gives null and f is skipped.
  deliver_([alive = std::weak_ptr<const bool>(alive_), f = std::move(f)] {
    if (alive.lock()) f();
  });
}

void QtBackground::Start(platform::BackgroundJob job) {
  const auto delivery = std::make_shared<Delivery>();
  if (job.slow) {
    QTimer::singleShot(job.patience, &receiver_,
                       [this, alive = std::weak_ptr<const bool>(alive_), delivery,
                        slow = std::move(job.slow)]() mutable {
                         // Both the timer and done run on the receiver's thread, and done sets the
                         // flag first, so slow is never delivered after done.
                         if (!alive.lock() || delivery->done) return;
                         Deliver(std::move(slow));
                       });
  }
  pool_.Start({.work = std::move(job.work),
               .done =
                   [this, delivery, done = std::move(job.done)]() mutable {
                     // Run by the pool only while it, and so this, is there.
                     delivery->done = true;
                     Deliver(std::move(done));
                   },
               .id = 0});
}

}  // namespace quillmere::qt
