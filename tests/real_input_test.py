"""Types into the bench's boxes with real X key events and reads them back
over AT-SPI. Run by bench_on_bus.sh, on an X server with no window manager
and the "us intl" layout, whose dead keys compose accented letters."""
import time

import pyatspi

from bench_on_bus import click, find, find_bench, keys, start_up_boxes, text_of, wait_for
from design_table import DESIGN


def main():
    bench = find_bench(time.monotonic() + 20)
    slider = find(bench, pyatspi.ROLE_SLIDER, "Pas en ms")
    # Start-up without activation: the bounds and the period are in place.
    minimum = start_up_boxes(bench)["MIN"]
    wait_for("period at start-up", lambda: slider.queryValue().currentValue, float(DESIGN["startPeriod"]))

    # Dead keys and compose reach the key filter: accented letters and a
    # lone circumflex are dropped, digits and "-" pass, backspace erases.
    click(minimum)
    keys("End", "BackSpace", "BackSpace", "BackSpace")
    wait_for("MIN emptied", lambda: text_of(minimum), "")
    keys("1", "dead_circumflex", "e", "2", "dead_acute", "e", "3", "dead_circumflex", "space", "minus",
         "dead_grave", "a", "4", "x", "BackSpace")
    wait_for("MIN after dead keys", lambda: text_of(minimum), "123-")

    # X11 types a backspace for Ctrl+H, with the key H: it erases too.
    keys("BackSpace", "4", "5", "ctrl+h")
    wait_for("MIN after Ctrl+H", lambda: text_of(minimum), "1234")
    keys("shift+Home", "ctrl+h")
    wait_for("MIN after Ctrl+H on a selection", lambda: text_of(minimum), "")
    print("start-up without focus, dead keys through the filter and Ctrl+H: as expected")


main()
