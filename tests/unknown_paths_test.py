"""A flood of calls on bus paths where the bench has no object: whatever
Qt writes on stderr for such a call, the bench writes it once per kind, not
once per call, and answers on.
  unknown_paths_test.py [CALLS]"""
import os
import re
import sys
import time

from bench_on_bus import accessibility_bus, find_bench, name_of
from gi.repository import Gio, GLib

SECOND = 1000  # ms, the longest a call may take
# The kinds of call: an introspection, a method, a property, on a path of the
# tree's form and on one outside it.
CALLS = [
    ("/org/a11y/atspi/accessible/4242", "org.freedesktop.DBus.Introspectable", "Introspect", None),
    ("/org/a11y/atspi/accessible/{n}", "org.freedesktop.DBus.Introspectable", "Introspect", None),
    ("/org/a11y/atspi/accessible/{n}", "org.a11y.atspi.Accessible", "GetRole", None),
    ("/org/a11y/atspi/accessible/{n}", "org.freedesktop.DBus.Properties", "Get",
     GLib.Variant("(ss)", ("org.a11y.atspi.Accessible", "Name"))),
    ("/nowhere/{n}", "org.a11y.atspi.Accessible", "GetRole", None),
]


def lines_written():
    with open(os.environ["BENCH_STDERR"], "rb") as errors:
        return errors.read().splitlines()


def main():
    calls = int(sys.argv[1]) if len(sys.argv) > 1 else 2000
    find_bench(time.monotonic() + 20)
    bus = accessibility_bus()
    name = name_of(bus, int(os.environ["BENCH_PID"]))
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
                  Gio.DBusCallFlags.NONE, SECOND)
    written = lines_written()[before:]
    size = sum(len(line) + 1 for line in written)
    print(f"{calls} calls in {took:.1f} s: {len(written)} lines, {size} bytes on stderr")
    for line in sorted(set(re.sub(rb"[0-9]+", b"N", line) for line in written))[:20]:
        print("  " + line.decode(errors="replace"))
    if len(written) > len(CALLS):
        sys.exit(f"{len(written)} lines for {calls} calls of {len(CALLS)} kinds: at most one a kind")


main()
