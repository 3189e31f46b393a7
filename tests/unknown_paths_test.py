"""A flood of calls on bus paths where the program under test has no
object. The bench writes whatever Qt writes on stderr for such a call once
per kind of line, and answers on ("once"); plain Qt writes a line for each
call ("each"), which is why the bench has its filter: once plain Qt stops,
the filter can go.
  unknown_paths_test.py once|each [CALLS]"""
import os
import re
import sys
import time

import pyatspi
from bench_on_bus import accessibility_bus, name_of
from gi.repository import Gio, GLib

SECOND = 1000  # ms, the longest a call may take
# The kinds of call: an introspection, a method and a property on paths of
# the tree's form, and a method on a path outside it.
CALLS = [
    ("/org/a11y/atspi/accessible/4242", "org.freedesktop.DBus.Introspectable", "Introspect", None),
    ("/org/a11y/atspi/accessible/{n}", "org.freedesktop.DBus.Introspectable", "Introspect", None),
    ("/org/a11y/atspi/accessible/{n}", "org.a11y.atspi.Accessible", "GetRole", None),
    ("/org/a11y/atspi/accessible/{n}", "org.freedesktop.DBus.Properties", "Get",
     GLib.Variant("(ss)", ("org.a11y.atspi.Accessible", "Name"))),
    ("/nowhere/{n}", "org.a11y.atspi.Accessible", "GetRole", None),
]


def wait_for_application(pid):
    """Once the program shows its window on the accessibility bus."""
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid and app.childCount > 0:
                return
        time.sleep(0.1)
    sys.exit("the program never appeared on the accessibility bus")


def lines_written():
    with open(os.environ["BENCH_STDERR"], "rb") as errors:
        return errors.read().splitlines()


def main():
    mode = sys.argv[1]
    calls = int(sys.argv[2]) if len(sys.argv) > 2 else 2000
    pid = int(os.environ["BENCH_PID"])
    wait_for_application(pid)
    bus = accessibility_bus()
    name = name_of(bus, pid)
    before = len(lines_written())
    started = time.monotonic()
    for n in range(calls):
        path, interface, member, body = CALLS[n % len(CALLS)]
        try:
            bus.call_sync(name, path.format(n=1000000 + n), interface, member, body, None, Gio.DBusCallFlags.NONE,
                          SECOND)
        except GLib.Error:
            pass  # refused or unknown: either way answered
    took = time.monotonic() - started
    bus.call_sync(name, "/org/a11y/atspi/accessible/root", "org.a11y.atspi.Accessible", "GetRole", None, None,
                  Gio.DBusCallFlags.NONE, SECOND)  # still answering
    written = lines_written()[before:]
    size = sum(len(line) + 1 for line in written)
    print(f"{calls} calls in {took:.1f} s: {len(written)} lines, {size} bytes on stderr, of the kinds:")
    for line in sorted(set(re.sub(rb"[0-9]+", b"N", line) for line in written))[:10]:
        print("  " + line.decode(errors="replace"))
    if mode == "once" and len(written) > len(CALLS):
        sys.exit(f"{len(written)} lines for {calls} calls of {len(CALLS)} kinds: at most one a kind")
    if mode == "each" and len(written) < calls // 2:
        sys.exit(f"plain Qt wrote {len(written)} lines for {calls} calls: it no longer floods, the filter can go")


main()
