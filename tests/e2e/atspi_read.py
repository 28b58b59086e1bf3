#!/usr/bin/python3
"""Reads a running application the way a screen reader does, over AT-SPI.

    atspi_read.py APPLICATION TIMEOUT_SECONDS
    atspi_read.py --events APPLICATION SECONDS

Waits until an application of that name shows on the accessibility bus, then prints each
accessible object of its tree, depth first, as one JSON object a line: depth, role, name,
description, text (for objects that have text), states and extents (x, y, width and height
on the screen, for objects that have a place there). Exits 1, with the reason on standard
error, when the application does not show within the timeout or cannot be read.

With --events it prints "listening" once it listens, then, for the given time, each change of
an object's name or description that the application announces, as one JSON object a line:
event, role, name and description of the object.
"""

import json
import sys
import time

import pyatspi


def Application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == name:
            return app
    return None


def TextOf(accessible):
    try:
        text = accessible.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, text.characterCount)


def StatesOf(accessible):
    return sorted(pyatspi.stateToString(state)
                  for state in accessible.getState().getStates())


def ExtentsOf(accessible):
    try:
        box = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    except NotImplementedError:
        return None
    return [box.x, box.y, box.width, box.height]


def Nodes(accessible, depth=0):
    yield {
        "depth": depth,
        "role": accessible.getRoleName(),
        "name": accessible.name or "",
        "description": accessible.description or "",
        "text": TextOf(accessible),
        "states": StatesOf(accessible),
        "extents": ExtentsOf(accessible),
    }
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is not None:
            yield from Nodes(child, depth + 1)


def Listen(name, seconds):
    from gi.repository import GLib

    def Heard(event):
        try:
            if event.host_application is None or event.host_application.name != name:
                return
            source = event.source
            print(json.dumps({"event": event.type, "role": source.getRoleName(),
                              "name": source.name or "",
                              "description": source.description or ""}), flush=True)
        except Exception as error:  # the object went while it was read
            print("atspi_read: " + str(error), file=sys.stderr, flush=True)

    for kind in ("object:property-change:accessible-name",
                 "object:property-change:accessible-description"):
        pyatspi.Registry.registerEventListener(Heard, kind)
    GLib.timeout_add(int(seconds * 1000), pyatspi.Registry.stop)
    print("listening", flush=True)
    pyatspi.Registry.start()


def main():
    if len(sys.argv) == 4 and sys.argv[1] == "--events":
        Listen(sys.argv[2], float(sys.argv[3]))
        return
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    name, timeout = sys.argv[1], float(sys.argv[2])
    deadline = time.monotonic() + timeout
    app = None
    while True:
        try:
            app = Application(name)
        except Exception as error:  # the bus or its registry may still be starting
            reason = str(error)
        else:
            reason = "no application named %r on the accessibility bus" % name
        if app is not None or time.monotonic() > deadline:
            break
        time.sleep(0.2)
    if app is None:
        sys.exit("atspi_read: " + reason)
    try:
        lines = [json.dumps(node) for node in Nodes(app)]
    except Exception as error:  # the application changed or went while it was read
        sys.exit("atspi_read: reading %r failed: %s" % (name, error))
    print("\n".join(lines))


if __name__ == "__main__":
    main()
