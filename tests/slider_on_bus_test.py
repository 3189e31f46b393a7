"""The step-period slider's value set over AT-SPI (Value.CurrentValue), as an
assistive tool sets it: a number lands inside the slider's range.

libatspi writes a double, and does not look at the reply
(atspi_value_set_current_value): an error there ends the client. So NaN
changes nothing with the plain reply every double gets. A variant of any
other type (an integer, a text, even of digits, a truth value), which
libatspi never sends, is refused with an error and changes nothing.
Run by bench_on_bus.sh, with BENCH_PID the bench's process."""
import os
import sys
import time

import pyatspi
from gi.repository import GLib

from bench_on_bus import accessibility_bus, find, find_bench, name_of, wait_for
from design_table import DESIGN

INF = float("inf")
NAN = float("nan")
LEAST, MOST = DESIGN["slider1"]["minimum"], DESIGN["slider1"]["maximum"]

# (D-Bus type, value sent, period afterwards or None when unchanged), each
# from the row before.
ROWS = [
    ("d", 300.0, 300),
    ("d", NAN, None),
    ("d", INF, MOST),
    ("d", -INF, LEAST),
    ("d", 1e308, MOST),
    ("d", 2147483648.0, MOST),
    ("d", -2147483649.0, LEAST),
    ("d", MOST + 1.0, MOST),
    ("d", LEAST - 1.0, LEAST),
    ("d", 300.4, 300),
    ("i", 400, None),
    ("x", 2 ** 40, None),
    ("s", "700", None),
    ("s", "abc", None),
    ("d", 500.0, 500),
    ("b", True, None),
    ("y", LEAST + 10, None),
]


def main():
    bench = find_bench(time.monotonic() + 20)
    slider = find(bench, pyatspi.ROLE_SLIDER, "Pas en ms")
    find(bench, pyatspi.ROLE_PUSH_BUTTON, "Départ Auto").queryAction().doAction(0)  # the slider shows
    wait_for("the slider shown", lambda: slider.getState().contains(pyatspi.STATE_SHOWING), True)
    bus = accessibility_bus()
    name = name_of(bus, int(os.environ["BENCH_PID"]))
    period = None
    for kind, sent, after in ROWS:
        try:
            bus.call_sync(name, slider.path, "org.freedesktop.DBus.Properties", "Set",
                          GLib.Variant("(ssv)", ("org.a11y.atspi.Value", "CurrentValue", GLib.Variant(kind, sent))),
                          None, 0, 5000)
            if kind != "d":
                sys.exit(f"{kind} {sent!r} was taken, not refused")
        except GLib.Error as error:
            if kind == "d" or "NotSupported" not in error.message:
                sys.exit(f"{kind} {sent!r}: {error.message}")
        period = period if after is None else after
        wait_for(f"the period after {kind} {sent!r}", lambda: slider.queryValue().currentValue, float(period))
    print(f"{len(ROWS)} values set over AT-SPI: as expected")


main()
