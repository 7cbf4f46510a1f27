// A timer whose tick runs on the window's thread, with a tag for small state flags.
#pragma once

#include <QTimer>
#include <functional>

#include "core/ports/Timer.h"

namespace quillmere::qt {

class QtTimer : public platform::Timer {
 public:
  explicit QtTimer(int intervalMs);
  bool Enabled() const override { return timer_.isActive(); }
  void SetEnabled(bool enabled) override;
  const std::string& Tag() const override { return tag_; }
  void SetTag(std::string tag) override { tag_ = std::move(tag); }

  std::function<void()> onTick;

 private:
  QTimer timer_;
  std::string tag_;
};

}  // namespace quillmere::qt
