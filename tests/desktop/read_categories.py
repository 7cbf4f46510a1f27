#!/usr/bin/python3
# Reads the program's accessible tree over the accessibility bus, as a screen reader does, from a
# process of its own: waits (up to a deadline) for the list box of categories and prints its
# options, one a line, each with "selected" where it is. Exits 1 when no such list box came,
# after printing what the document holds.
#   read_categories.py PROCESS_ID SECONDS
import sys
import time

import pyatspi

from atspi_tree import program, walk

pid = int(sys.argv[1])
deadline = time.monotonic() + float(sys.argv[2])


LIST_ROLES = (pyatspi.ROLE_LIST_BOX, pyatspi.ROLE_COMBO_BOX)


def options(application):
    for node in walk(application):
        try:
            # Qt hands an ARIA list box on as a combo box (it has no list-box role of its own).
            if node.getRole() not in LIST_ROLES or node.name != "類別":
                continue
            found = []
            for child in walk(node):
                if child.getRole() == pyatspi.ROLE_LIST_ITEM:
                    selected = child.getState().contains(pyatspi.STATE_SELECTED)
                    found.append(child.name + (" selected" if selected else ""))
            if found:
                return found
        except Exception:
            continue
    return None


def describe(application):
    lines = []
    for node in walk(application):
        try:
            if node.getRole() == pyatspi.ROLE_DOCUMENT_WEB:
                lines.append(f"document web, {node.childCount} children")
        except Exception:
            continue
    return lines


application = None
while time.monotonic() < deadline:
    application = program(pid)
    found = options(application) if application is not None else None
    if found:
        print("\n".join(found))
        sys.exit(0)
    time.sleep(0.2)
if application is None:
    print(f"no application of process {pid} on the accessibility bus", file=sys.stderr)
else:
    print("no list box of categories; " + "; ".join(describe(application) or ["no document"]),
          file=sys.stderr)
sys.exit(1)
