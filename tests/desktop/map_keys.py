#!/usr/bin/python3
# Puts each character given on a key of its own in the display's keyboard layout, as a layout
# that types them would have them: on the highest key codes with nothing on them. The keys stay
# until the display ends; xdotool then types each character by its key symbol (U followed by its
# code point in hexadecimal) without changing the layout under the program's feet.
#   map_keys.py CHARACTERS
import ctypes
import sys

x11 = ctypes.CDLL("libX11.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XGetKeyboardMapping.restype = ctypes.POINTER(ctypes.c_ulong)
x11.XGetKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_ubyte, ctypes.c_int,
                                    ctypes.POINTER(ctypes.c_int)]
x11.XChangeKeyboardMapping.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                       ctypes.POINTER(ctypes.c_ulong), ctypes.c_int]
x11.XDisplayKeycodes.argtypes = [ctypes.c_void_p, ctypes.POINTER(ctypes.c_int),
                                 ctypes.POINTER(ctypes.c_int)]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("no display")
first, last, per = ctypes.c_int(), ctypes.c_int(), ctypes.c_int()
x11.XDisplayKeycodes(display, ctypes.byref(first), ctypes.byref(last))
count = last.value - first.value + 1
symbols = x11.XGetKeyboardMapping(display, first.value, count, ctypes.byref(per))
empty = [first.value + code for code in range(count)
         if all(symbols[code * per.value + i] == 0 for i in range(per.value))]
x11.XFree(symbols)
characters = sys.argv[1]
if len(empty) < len(characters):
    sys.exit("not enough key codes with nothing on them")
for code, character in zip(reversed(empty), characters):
    # Unicode's key symbols: the code point past 0x01000000.
    symbol = ctypes.c_ulong(0x01000000 | ord(character))
    x11.XChangeKeyboardMapping(display, code, 1, ctypes.byref(symbol), 1)
x11.XSync(display, 0)
x11.XCloseDisplay(display)
