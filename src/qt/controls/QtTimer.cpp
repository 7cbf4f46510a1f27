/*
 * Wraps a QTimer: each timeout calls onTick when one is set, and enabling starts or stops it.
 */
#include "qt/controls/QtTimer.h"

namespace quillmere::qt {

QtTimer::QtTimer(int intervalMs) {
  timer_.setInterval(intervalMs);
  QObject::connect(&timer_, &QTimer::timeout, [this] {
    if (onTick) onTick();
  });
}

void QtTimer::SetEnabled(bool enabled) {
  if (enabled) {
    timer_.start();
  } else {
    timer_.stop();
  }
}

}  // namespace quillmere::qt
