# What the readers of the program's accessible tree share: walking it, and finding the program
# among the applications on the accessibility bus.
import pyatspi


def walk(node, depth=0):
    """Every node below node, depth first; nodes that vanish while read are passed over."""
    if node is None or depth > 40:
        return
    yield node
    try:
        count = node.childCount
    except Exception:
        return
    for i in range(count):
        try:
            child = node.getChildAtIndex(i)
        except Exception:
            continue
        yield from walk(child, depth + 1)


def program(pid):
    """The application of that process on the bus, or None while it is not there."""
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        application = desktop.getChildAtIndex(i)
        try:
            if application is not None and application.get_process_id() == pid:
                return application
        except Exception:
            continue
    return None
