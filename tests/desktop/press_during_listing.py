#!/usr/bin/python3
# Drives the program's window from outside as a person does and watches it as fast as the display
# allows: once the window is still, a click on a category whose folder answers slowly, a press on
# the Excel tab as soon as the share has been asked for that folder (the listing under way, its
# answer a round trip or more away), then every frame of the list and of the tab strip until the
# list and the slow share have both been quiet a while, well after the slow listing answered. The
# slow category holds three templates with pure red previews, Excel's first category one with a
# pure blue preview: the list's second and third places are empty in every list shown but the slow
# category's, whose captions would show there even before its previews.
#
# Passes when the press was answered (the strip redrawn) before the slow listing could have
# answered, no frame ever showed a red preview or anything in the second and third places, and the
# list settled on the blue preview. The share's log (a line for each request as it starts) tells
# when the listing was asked for (its answer comes a round trip later), and whether any of the slow
# category's files was opened: the list reads the previews of the rows it shows, so a preview
# opened there means that the superseded listing's rows reached the list, however briefly.
#   press_during_listing.py WINDOW SHARE_LOG DELAY_MS
import array
import ctypes
import sys
import time

window = int(sys.argv[1], 0)
share_log = sys.argv[2]
delay = float(sys.argv[3]) / 1000

# Points in the window, as the program lays it out at any size: the second category's name on
# the category page, the Excel tab, the tab strip's height, and the list's margins.
CATEGORY = (55, 177)
EXCEL_TAB = (295, 82)
STRIP_HEIGHT = 97
LIST_LEFT, LIST_TOP, LIST_RIGHT, LIST_BOTTOM = 182, 104, 7, 7
# The list's second and third places, picture and caption, from the list's top left corner.
PLACES = (138, 0, 276, 148)
QUIET = 1.5
GIVE_UP = 60

# A pixel of the display's 32-bit images (blue, green, red, then one unused byte).
RED = (0x00FF0000, 0xFFFF0000)
BLUE = (0x000000FF, 0xFF0000FF)


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p),
                ("byte_order", ctypes.c_int), ("bitmap_unit", ctypes.c_int),
                ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int),
                ("bits_per_pixel", ctypes.c_int)]


x11 = ctypes.CDLL("libX11.so.6")
xtest = ctypes.CDLL("libXtst.so.6")
x11.XOpenDisplay.restype = ctypes.c_void_p
x11.XOpenDisplay.argtypes = [ctypes.c_char_p]
x11.XDefaultRootWindow.restype = ctypes.c_ulong
x11.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
x11.XGetImage.restype = ctypes.POINTER(XImage)
x11.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
                          ctypes.c_uint, ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
x11.XFree.argtypes = [ctypes.c_void_p]
x11.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
x11.XGetGeometry.argtypes = [ctypes.c_void_p, ctypes.c_ulong] + [ctypes.c_void_p] * 7
x11.XTranslateCoordinates.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong,
                                      ctypes.c_int, ctypes.c_int] + [ctypes.c_void_p] * 3
xtest.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                       ctypes.c_int, ctypes.c_ulong]
xtest.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                       ctypes.c_ulong]

display = x11.XOpenDisplay(None)
if not display:
    sys.exit("no X display")
root = x11.XDefaultRootWindow(display)


def place():
    """The window's top left corner on the screen, its width and its height."""
    parent, x, y, width, height, border, depth = (ctypes.c_ulong(), ctypes.c_int(), ctypes.c_int(),
                                                  ctypes.c_uint(), ctypes.c_uint(),
                                                  ctypes.c_uint(), ctypes.c_uint())
    x11.XGetGeometry(display, window, *(ctypes.byref(v) for v in
                                        (parent, x, y, width, height, border, depth)))
    on_root_x, on_root_y, child = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
    x11.XTranslateCoordinates(display, window, root, 0, 0, ctypes.byref(on_root_x),
                              ctypes.byref(on_root_y), ctypes.byref(child))
    return on_root_x.value, on_root_y.value, width.value, height.value


def grab(area):
    """The pixels of a part of the screen (x, y, width, height) as 32-bit values."""
    x, y, width, height = area
    image = x11.XGetImage(display, root, x, y, width, height, 0xFFFFFFFFFFFFFFFF, 2)
    if not image:
        sys.exit("the screen could not be read")
    size = image.contents.bytes_per_line * height
    pixels = array.array("I", ctypes.string_at(image.contents.data, size))
    x11.XFree(image.contents.data)
    x11.XFree(image)
    return pixels


def count(pixels, colours):
    return sum(pixels.count(colour) for colour in colours)


def blank(pixels):
    return pixels.count(pixels[0]) == len(pixels)


def click(x, y):
    xtest.XTestFakeMotionEvent(display, -1, x, y, 0)
    xtest.XTestFakeButtonEvent(display, 1, 1, 0)
    xtest.XTestFakeButtonEvent(display, 1, 0, 0)
    x11.XSync(display, 0)


def log_size():
    try:
        with open(share_log, "rb") as log:
            return len(log.read())
    except OSError:
        return 0


left, top, width, height = place()
whole = (left, top, width, height)
strip = (left, top, width, STRIP_HEIGHT)
listed = (left + LIST_LEFT, top + LIST_TOP, width - LIST_LEFT - LIST_RIGHT,
          height - LIST_TOP - LIST_BOTTOM)
places = (listed[0] + PLACES[0], listed[1] + PLACES[1], PLACES[2], PLACES[3])
if places[0] + places[2] > listed[0] + listed[2]:
    sys.exit("the window is too narrow for three places in a row")

# The window still (its page drawn, its first category shown) and the share quiet.
start = time.monotonic()
last, last_log, still_since = None, -1, start
while time.monotonic() - still_since < 1.0:
    if time.monotonic() - start > GIVE_UP:
        sys.exit("the window never came to rest before the click")
    now, now_log = grab(whole), log_size()
    if now != last or now_log != last_log:
        still_since = time.monotonic()
    last, last_log = now, now_log
    time.sleep(0.05)
strip_before = grab(strip)
if count(grab(listed), RED) or not blank(grab(places)):
    sys.exit("the list shows something of the slow category before the click")
log_mark = log_size()

click(left + CATEGORY[0], top + CATEGORY[1])
clicked = time.monotonic()
while log_size() == log_mark:
    if time.monotonic() - clicked > GIVE_UP:
        sys.exit("the click on the category never reached the share")
    time.sleep(0.001)
click(left + EXCEL_TAB[0], top + EXCEL_TAB[1])
pressed = time.monotonic() - clicked


def ms(seconds):
    return f"{seconds * 1000:.0f} ms"


# Every frame from the press on, as fast as the display gives them: a superseded list that the
# program mends at once may be on the screen for a frame or two only. The places, where any list
# of the slow category shows, are read in every frame; the whole list, the strip and the share's
# log in every fourth. Times are from the click.
strip_answered = None        # the first frame with the strip redrawn
listing_asked_after = None   # the listing was asked for later than this (the poll before its line)
foreign_frames, first_foreign, last_foreign = 0, None, None
frames, list_changed, log_grew = 0, pressed, pressed
previous_poll, seen_log = pressed, log_mark
last_list = None
while True:
    at = time.monotonic() - clicked
    frames += 1
    if not blank(grab(places)):
        foreign_frames += 1
        first_foreign = at if first_foreign is None else first_foreign
        last_foreign = at
    if frames % 4 != 1:
        continue
    pixels = grab(listed)
    if pixels != last_list:
        list_changed = at
        last_list = pixels
    if count(pixels, RED):
        foreign_frames += 1
        first_foreign = at if first_foreign is None else first_foreign
        last_foreign = at
    if strip_answered is None and grab(strip) != strip_before:
        strip_answered = at
    size = log_size()
    if size != seen_log:
        log_grew = at
        if listing_asked_after is None:
            with open(share_log, "rb") as log:
                log.seek(log_mark)
                if b" readdir " in log.read():
                    listing_asked_after = previous_poll
        seen_log = size
    previous_poll = at
    # Watched well past the slow listing's answer: four round trips after the click, and the list
    # and the share both quiet since, and since the listing's answer.
    answered = listing_asked_after + delay if listing_asked_after is not None else 0
    if (at > 4 * delay and at - max(list_changed, log_grew, answered) > QUIET) or at > GIVE_UP:
        break

with open(share_log, "rb") as log:
    log.seek(log_mark)
    opened = [line.decode(errors="replace").strip() for line in log if b" open " in line]
blue = count(last_list, BLUE)
settled_blank = blank(grab(places))
print(f"press {ms(pressed)} after the click; {frames} frames watched over {ms(at)}")
print("strip redrawn at " + (ms(strip_answered) if strip_answered is not None else "never"))
print("listing asked for " + (f"after {ms(listing_asked_after)}, answered after "
                              f"{ms(listing_asked_after + delay)}"
                              if listing_asked_after is not None else "never"))
print(f"list last changed at {ms(list_changed)}; it ends with {blue} blue and "
      f"{count(last_list, RED)} red pixels, its second and third places "
      + ("empty" if settled_blank else "not empty"))
if foreign_frames:
    print(f"the slow category's previews or captions in {foreign_frames} frames, from "
          f"{ms(first_foreign)} to {ms(last_foreign)}")

failures = []
if strip_answered is None:
    failures.append("the press on the Excel tab never redrew the tab strip")
elif listing_asked_after is not None and strip_answered >= listing_asked_after + delay:
    failures.append(f"the press was answered at {ms(strip_answered)}, not before the slow "
                    f"listing could answer (after {ms(listing_asked_after + delay)})")
if foreign_frames:
    failures.append(f"the superseded category's templates were on the screen from "
                    f"{ms(first_foreign)} to {ms(last_foreign)} after the click")
if opened:
    failures.append("the superseded category's previews were read, its rows in the list: "
                    + "; ".join(opened))
if at > GIVE_UP:
    failures.append("the list or the share was still changing a minute after the click")
if not blue or count(last_list, RED) or not settled_blank:
    failures.append("the list did not settle on Excel's templates")
for failure in failures:
    print("FAIL: " + failure, file=sys.stderr)
sys.exit(1 if failures else 0)
