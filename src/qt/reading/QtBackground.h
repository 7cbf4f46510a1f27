// The program's work on the collection, run on a small pool of threads and answered on the
// window's thread through the program's own way of delivering news.
#pragma once

#include <QObject>
#include <functional>
#include <memory>

#include "core/ports/Background.h"
#include "qt/reading/ReadingPool.h"

namespace quillmere::qt {

class QtBackground : public platform::Background {
 public:
  // A job's done and slow are handed to deliver on the receiver's thread, each to be run when
  // the program takes its news. Made and asked on the receiver's thread.
  QtBackground(QObject& receiver, std::function<void(std::function<void()>)> deliver,
               int threads = 4);
  // Nothing is delivered after, not even what deliver holds still to run; no work is waited
  // for.
  ~QtBackground() override;
  QtBackground(const QtBackground&) = delete;
  QtBackground& operator=(const QtBackground&) = delete;

  void Start(platform::BackgroundJob job) override;

  // How many jobs wait for a thread, and how many are under way.
  std::size_t Waiting() const { return pool_.Waiting(); }
  std::size_t Reading() const { return pool_.Reading(); }

 private:
  // What a job's delivery shares with its patience's timer, on the receiver's thread.
  struct Delivery;
  // Hands f to deliver, to be run only while this is there.
  void Deliver(std::function<void()> f);

  QObject& receiver_;
  std::function<void(std::function<void()>)> deliver_;
  // Held by every delivery; gone, it tells them all to do nothing.
  std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);
  ReadingPool pool_;
};

}  // namespace quillmere::qt
