"""Types into the bench's boxes with real X key events and reads them back
over AT-SPI. Run by real_input_test.sh, on an X server with no window manager
and the "us intl" layout, whose dead keys compose accented letters."""
import subprocess
import sys
import time

import pyatspi

from bench_on_bus import find_bench


def find(node, role, name):
    if node.getRoleName() == role and node.name == name:
        return node
    for i in range(node.childCount):
        found = find(node.getChildAtIndex(i), role, name)
        if found:
            return found
    return None


def text_of(node):
    return node.queryText().getText(0, -1)


def wait_for(what, read, expected):
    deadline = time.monotonic() + 10
    while read() != expected and time.monotonic() < deadline:
        time.sleep(0.1)
    if read() != expected:
        sys.exit(f"{what}: {read()!r}, expected {expected!r}")


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "60", *names], check=True)


def click(node):
    box = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    x, y = box.x + box.width // 2, box.y + box.height // 2
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y), "click", "1"], check=True)


def main():
    bench = find_bench(time.monotonic() + 20)
    minimum = find(bench, "text", "MIN")
    maximum = find(bench, "text", "MAX")
    slider = find(bench, "slider", "Pas en ms")
    # Start-up without activation: the bounds and the period are in place.
    wait_for("MIN at start-up", lambda: text_of(minimum), "300")
    wait_for("MAX at start-up", lambda: text_of(maximum), "100")
    wait_for("period at start-up", lambda: slider.queryValue().currentValue, 500.0)

    # Dead keys and compose reach the key filter: accented letters and a
    # lone circumflex are dropped, digits and "-" pass, backspace erases.
    click(minimum)
    keys("End", "BackSpace", "BackSpace", "BackSpace")
    wait_for("MIN emptied", lambda: text_of(minimum), "")
    keys("1", "dead_circumflex", "e", "2", "dead_acute", "e", "3", "dead_circumflex", "space", "minus",
         "dead_grave", "a", "4", "x", "BackSpace")
    wait_for("MIN after dead keys", lambda: text_of(minimum), "123-")
    print("start-up without focus, and dead keys through the filter: as expected")


main()
