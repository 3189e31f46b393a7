"""The bench as a screen reader finds it on the AT-SPI bus, and the real
pointer and keys (xdotool) that drive it in the tests on an X server."""
import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import Gio, GLib


RECORDS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "scripts", "test-records.sh")


def record(kind, what):
    """Writes down a process or a temporary path a driver made, for the
    suite's check that each is gone (scripts/test-records.sh)."""
    subprocess.run(["bash", "-c", 'source "$1" && "record_$2" "$3"', os.path.basename(sys.argv[0]), RECORDS, kind,
                    str(what)], check=True)


def recorded(process):
    """A process a driver started (a subprocess.Popen), recorded."""
    record("process", process.pid)
    return process


def recorded_temp(path):
    record("temp", path)
    return path


def find_bench(deadline):
    """The bench's application object, once it shows its controls."""
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "jalvo-bench" and app.childCount > 0:
                return app
        time.sleep(0.1)
    sys.exit("jalvo-bench never appeared on the accessibility bus")


def walk(node):
    """The node and every node below it."""
    yield node
    for i in range(node.childCount):
        yield from walk(node.getChildAtIndex(i))


def find(node, role, name):
    """The node of a role (a pyatspi.ROLE_ constant: the names differ from
    one libatspi to another) and a name, at or under node."""
    return next((n for n in walk(node) if n.getRole() == role and n.name == name), None)


def text_of(node):
    return node.queryText().getText(0, -1)


def shown(value):
    """A value as a failure says it: long texts by their length and start."""
    if isinstance(value, str) and len(value) > 40:
        return f"{len(value)} characters {value[:20]!r}..."
    return repr(value)


def wait_for(what, read, expected):
    deadline = time.monotonic() + 10
    while read() != expected and time.monotonic() < deadline:
        time.sleep(0.1)
    if read() != expected:
        sys.exit(f"{what}: {shown(read())}, expected {shown(expected)}")


def start_up_boxes(bench):
    """The three text boxes by name (MIN, MAX, Valeur), once MIN and MAX show
    their start-up values, which the first activation of the window fills
    them with. Only the bench's drivers have the design table (a peer has
    none), hence the import here."""
    from design_table import DESIGN

    boxes = {name: find(bench, pyatspi.ROLE_TEXT, name) for name in ("MIN", "MAX", "Valeur")}
    for name, key in (("MIN", "startValeurMin"), ("MAX", "startValeurMax")):
        wait_for(f"{name} at start-up", lambda: text_of(boxes[name]), str(DESIGN[key]))
    return boxes


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


def centre(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return box.x + box.width // 2, box.y + box.height // 2


def click_at(x, y):
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"], check=True)


def click(node):
    click_at(*centre(node))


def accessibility_bus():
    """A connection of our own to the accessibility bus, for raw D-Bus calls."""
    session = Gio.bus_get_sync(Gio.BusType.SESSION)
    address = session.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", None,
                                GLib.VariantType("(s)"), 0, -1).unpack()[0]
    return Gio.DBusConnection.new_for_address_sync(
        address, Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION)


def name_of(bus, pid):
    """The bench's unique name on the bus, found by its process."""
    def call(method, args):
        return bus.call_sync("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", method, args,
                             None, 0, -1).unpack()[0]
    for name in call("ListNames", None):
        if name.startswith(":") and call("GetConnectionUnixProcessID", GLib.Variant("(s)", (name,))) == pid:
            return name
    sys.exit("the bench has no name on the accessibility bus")
