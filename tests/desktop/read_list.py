#!/usr/bin/python3
# Reads the program's template list over the accessibility bus, as a screen reader does, from a
# process of its own. Waits (up to a deadline) for the list with this accessible name and prints
# its items, one a line: the name, then each line of the description after " | ". With the items
# expected given (one a line, in that form, on standard input), waits until the list shows
# exactly those; without them, until it shows some, the same on two readings in a row. Exits 1
# at the deadline, after printing on standard error what was last read.
#   read_list.py PROCESS_ID SECONDS NAME [--expect]
import sys
import time

import pyatspi

from atspi_tree import program, walk

pid = int(sys.argv[1])
deadline = time.monotonic() + float(sys.argv[2])
wanted = sys.argv[3]


def items(application, name):
    """The items of the list of that name, or None when there is no such list."""
    for node in walk(application):
        try:
            if node.getRole() != pyatspi.ROLE_LIST or node.name != name:
                continue
            found = []
            for i in range(node.childCount):
                child = node.getChildAtIndex(i)
                if child.getRole() != pyatspi.ROLE_LIST_ITEM:
                    continue
                found.append(" | ".join([child.name] + child.description.split("\n")))
            return found
        except Exception:
            continue
    return None


def read():
    application = program(pid)
    if application is None:
        return None
    return items(application, wanted)


if "--expect" in sys.argv[4:]:
    expected = [line for line in sys.stdin.read().split("\n") if line]
else:
    expected = None

last = previous = None
while time.monotonic() < deadline:
    last = read()
    if last is not None:
        if expected is not None and last == expected:
            break
        if expected is None and last and last == previous:
            break
    previous = last
    time.sleep(0.2)
else:
    if last is None:
        print(f"no list 「{wanted}」", file=sys.stderr)
    else:
        print(f"the list 「{wanted}」 held:" + "\n  ".join([""] + last), file=sys.stderr)
    sys.exit(1)
print("\n".join(last))
sys.exit(0)
