#include "qt/WindowGone.h"

#include <QCoreApplication>
#include <QWidget>
#include <cstdint>
#include <cstring>

namespace quillmere::qt {

namespace {

// The X protocol's DestroyNotify event as it comes off the wire: its code (the top bit marks an
// event another client sent), a sequence number, the window whose children were watched, and
// the window destroyed.
constexpr std::uint8_t kDestroyNotify = 17;
constexpr std::size_t kDestroyedWindowAt = 8;

}  // namespace

WindowGone::WindowGone(const QWidget& window) : window_(window) {
  QCoreApplication::instance()->installNativeEventFilter(this);
}

WindowGone::~WindowGone() {
  if (QCoreApplication::instance() != nullptr) {
    QCoreApplication::instance()->removeNativeEventFilter(this);
  }
}

bool WindowGone::nativeEventFilter(const QByteArray& eventType, void* message,
                                   qintptr* /*result*/) {
  if (eventType != "xcb_generic_event_t" || message == nullptr) return false;
  const auto* bytes = static_cast<const unsigned char*>(message);
  if ((bytes[0] & 0x7F) != kDestroyNotify) return false;
  std::uint32_t destroyed = 0;
  std::memcpy(&destroyed, bytes + kDestroyedWindowAt, sizeof destroyed);
  const WId own = window_.internalWinId();
  if (own == 0 || destroyed != own) return false;
  if (onGone) onGone();
  return false;
}

}  // namespace quillmere::qt
