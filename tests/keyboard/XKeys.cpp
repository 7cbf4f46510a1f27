#include "XKeys.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <iterator>

namespace quillmere::qt {

bool PressKey(unsigned long key, std::initializer_list<unsigned long> held) {
  // A connection of our own to the same display: the server sends the keys to the window with
  // the focus, whoever asked.
  static Display* const display = XOpenDisplay(nullptr);
  if (display == nullptr) return false;
  const auto send = [](unsigned long symbol, bool down) {
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, symbol), down ? True : False, 0);
  };
  for (unsigned long modifier : held) send(modifier, true);
  send(key, true);
  send(key, false);
  for (auto it = std::rbegin(held); it != std::rend(held); ++it) send(*it, false);
  XFlush(display);
  return true;
}

}  // namespace quillmere::qt
