#include "XKeys.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <iterator>
#include <map>

namespace quillmere::qt {

namespace {

// A connection of our own to the same display: the server sends the keys to the window with
// the focus, whoever asked.
Display* OwnDisplay() {
  static Display* const display = XOpenDisplay(nullptr);
  return display;
}

// The keys given to characters no key of the keyboard types, by key symbol.
std::map<unsigned long, KeyCode>& MappedKeys() {
  static std::map<unsigned long, KeyCode> keys;
  return keys;
}

}  // namespace

bool PressKey(unsigned long key, std::initializer_list<unsigned long> held) {
  Display* const display = OwnDisplay();
  if (display == nullptr) return false;
  const auto send = [display](unsigned long symbol, bool down) {
    const auto mapped = MappedKeys().find(symbol);
    const KeyCode code =
        mapped != MappedKeys().end() ? mapped->second : XKeysymToKeycode(display, symbol);
    XTestFakeKeyEvent(display, code, down ? True : False, 0);
  };
  for (unsigned long modifier : held) send(modifier, true);
  send(key, true);
  send(key, false);
  for (auto it = std::rbegin(held); it != std::rend(held); ++it) send(*it, false);
  XFlush(display);
  return true;
}

unsigned long MapCharacter(char32_t character) {
  Display* const display = OwnDisplay();
  if (display == nullptr) return 0;
  // Unicode's key symbols: the code point past 0x01000000.
  const unsigned long symbol = 0x01000000UL | character;
  if (MappedKeys().count(symbol) != 0) return symbol;
  int first = 0, last = 0;
  XDisplayKeycodes(display, &first, &last);
  int perCode = 0;
  KeySym* const symbols =
      XGetKeyboardMapping(display, static_cast<KeyCode>(first), last - first + 1, &perCode);
  int spare = 0;
  for (int code = last; code >= first && spare == 0; --code) {
    bool empty = true;
    for (int i = 0; i < perCode; ++i)
      empty = empty && symbols[(code - first) * perCode + i] == NoSymbol;
    bool taken = false;
    for (const auto& [mapped, key] : MappedKeys()) taken = taken || key == code;
    if (empty && !taken) spare = code;
  }
  XFree(symbols);
  if (spare == 0) return 0;
  KeySym mapping = symbol;
  XChangeKeyboardMapping(display, spare, 1, &mapping, 1);
  XSync(display, False);
  MappedKeys()[symbol] = static_cast<KeyCode>(spare);
  return symbol;
}

}  // namespace quillmere::qt
