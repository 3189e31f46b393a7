"""Text from outside the keyboard, on a real X server: another program drags
text onto the MAX box, and an assistive tool edits the boxes over AT-SPI.
Both follow the paste rules: taken whole and unfiltered up to 65,536
characters, or refused whole; a drag source learns what the drop did.
Run by outside_text_test.sh, with the bench started under QT_SCALE_FACTOR=-1,
which it sets aside."""
import os
import subprocess
import sys
import time

import pyatspi

from bench_on_bus import centre, click, find, find_bench, keys, shown, text_of, wait_for

LONGEST = 65536
SOURCE_AT = (1500, 800)  # the drag source's window, away from the bench's

# (text dragged, times repeated, move or copy, MAX afterwards, what the source is told)
DROPS = [
    ("9x9", 1, "move", "129x9", "MoveAction"),
    ("-5", 1, "copy", "12-5", "CopyAction"),
    ("3", LONGEST - 2, "move", "12" + "3" * (LONGEST - 2), "MoveAction"),
    ("3", LONGEST + 1, "move", "12", "IgnoreAction"),
    ("3", LONGEST - 1, "copy", "12", "IgnoreAction"),
]


def set_by_keys(box, digits):
    click(box)
    keys("End", "shift+Home", "BackSpace", *digits)
    wait_for("MAX typed", lambda: text_of(box), digits)


def drag(text, times, action, target):
    source = subprocess.Popen([os.environ["DRAG_SOURCE"], str(SOURCE_AT[0]), str(SOURCE_AT[1]), action, text,
                               str(times)], stdout=subprocess.PIPE, text=True)
    if source.stdout.readline().strip() != "ready":
        sys.exit("the drag source did not start")
    x, y = centre(target)
    width = target.queryComponent().getExtents(pyatspi.DESKTOP_COORDS).width
    end_x = x + width // 2 - 4  # the drop lands after the text
    steps = [(SOURCE_AT[0] + 20, SOURCE_AT[1] + 20), ((SOURCE_AT[0] + end_x) // 2, (SOURCE_AT[1] + y) // 2),
             (end_x - 10, y), (end_x, y)]
    subprocess.run(["xdotool", "mousemove", "--sync", *map(str, steps[0]), "mousedown", "1"], check=True)
    for step in steps[1:]:
        time.sleep(0.2)
        subprocess.run(["xdotool", "mousemove", "--sync", *map(str, step)], check=True)
    time.sleep(0.3)
    subprocess.run(["xdotool", "mouseup", "1"], check=True)
    try:
        reported = source.communicate(timeout=10)[0].strip()
    except subprocess.TimeoutExpired:
        source.kill()
        sys.exit(f"drag of {times} x {text!r}: the source never heard of the drop")
    return reported


def check_drops(maximum):
    for text, times, action, expected, told in DROPS:
        what = f"drag of {times} x {text!r} as a {action}"
        set_by_keys(maximum, "12")
        reported = drag(text, times, action, maximum)
        wait_for(f"MAX after the {what}", lambda: text_of(maximum), expected)
        if reported != told:
            sys.exit(f"{what}: the source was told {reported}, expected {told}")


def check_editable_text(minimum, value):
    editable = minimum.queryEditableText()
    editable.setTextContents("9x9")
    wait_for("MIN set by an assistive tool", lambda: text_of(minimum), "9x9")
    editable.insertText(1, "-5", 2)
    wait_for("MIN after an insertion", lambda: text_of(minimum), "9-5x9")
    editable.deleteText(3, 5)
    wait_for("MIN after a deletion", lambda: text_of(minimum), "9-5")
    editable.setTextContents("1" * (LONGEST + 1))
    editable.insertText(0, "2" * (LONGEST - 2), LONGEST - 2)
    wait_for("MIN after two texts too long", lambda: text_of(minimum), "9-5")
    editable.setTextContents("7" * LONGEST)
    wait_for("MIN set to the longest text", lambda: text_of(minimum), "7" * LONGEST)
    editable.setTextContents("300")
    wait_for("MIN set back", lambda: text_of(minimum), "300")
    # Valeur is disabled until "Manuel": it takes nothing.
    value.queryEditableText().setTextContents("5")
    time.sleep(0.3)
    if text_of(value) != "0":
        sys.exit(f"the disabled Valeur box took {shown(text_of(value))}")


def check_scale(bench):
    """Under a scale factor Qt cannot use, the X window shrinks to a pixel and
    nothing in it is painted: the window is as large as the form says it is."""
    form = find(bench, "frame", "Test Jalvo Zorvane (min300 max 100)")
    extents = form.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    windows = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", os.environ["BENCH_PID"]],
                             capture_output=True, text=True).stdout.split()
    sizes = []
    for window in windows:
        geometry = subprocess.run(["xdotool", "getwindowgeometry", "--shell", window], capture_output=True,
                                  text=True, check=True).stdout
        values = dict(line.split("=", 1) for line in geometry.split())
        sizes.append((int(values["WIDTH"]), int(values["HEIGHT"])))
    if (extents.width, extents.height) not in sizes:
        sys.exit(f"the form is {extents.width} x {extents.height}, its X windows {sizes}")


def main():
    bench = find_bench(time.monotonic() + 20)
    minimum = find(bench, "text", "MIN")
    maximum = find(bench, "text", "MAX")
    value = find(bench, "text", "Valeur")
    wait_for("MAX at start-up", lambda: text_of(maximum), "100")
    check_scale(bench)
    check_editable_text(minimum, value)
    check_drops(maximum)
    print(f"{len(DROPS)} drags from another program and an assistive tool's edits: as expected")


main()
