"""The bench on Qt's native Wayland platform, driven over AT-SPI: the start-up
window, a value sent by hand with its percentage, and a sweep halted with its
red message. No key nor click can be sent to a Wayland client from outside,
so the buttons are pressed by their accessible action and the boxes and the
slider are set as an assistive tool sets them. The compositor's screenshots
show the fill drawn in the gauge's band at the output's scale.
Run by bench_on_bus.sh under wayland_session.sh, given the scale and where to
keep the screenshots, with the bench's process id in BENCH_PID."""
import os
import re
import subprocess
import sys
import tempfile
import time

import pyatspi

from bench_on_bus import find, find_bench, shown, start_up_boxes, text_of, wait_for
from design_table import DESIGN, caption, twips

SCALE = int(sys.argv[1])
SHOTS = sys.argv[2]
TWIPS_PER_PX = 15
# The form's geometry in twips, and the outline's and the message's within it.
FORM = tuple(DESIGN["clientArea"])
OUTLINE = twips("Barre(0)")
MESSAGE = twips("VisuErreur")
LOWER, UPPER = DESIGN["startValeurMax"], DESIGN["startValeurMin"]  # MAX below MIN at start-up
MANUAL = 150
PERIOD = DESIGN["slider1"]["minimum"]  # ms, the slider's least: the sweep from 90 past 300 lasts about 4 s


def px(twips):
    return tuple(t // TWIPS_PER_PX for t in twips)


def extents(node):
    box = node.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
    return box.x, box.y, box.width, box.height


def has(node, state):
    return node.getState().contains(state)


def press(node):
    """A button pressed as an assistive tool presses it: by its action."""
    action = node.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        sys.exit(f"{node.name!r} offers no Press action, only {names}")
    action.doAction(names.index("Press"))


def gauge_value(gauge):
    return gauge.queryValue().currentValue


class Shot:
    """One screenshot of the compositor's output, in device pixels."""

    def __init__(self, path):
        # weston-screenshooter names its file by the time, in the working
        # directory: one made beside the picture, on its filesystem.
        with tempfile.TemporaryDirectory(dir=os.path.dirname(os.path.abspath(path))) as where:
            subprocess.run(["weston-screenshooter"], cwd=where, check=True, capture_output=True)
            (name,) = os.listdir(where)
            os.replace(os.path.join(where, name), path)
        ppm = subprocess.run(["convert", path, "-depth", "8", "ppm:-"], check=True, capture_output=True).stdout
        magic, width, height, _, self.pixels = ppm.split(maxsplit=4)
        if magic != b"P6":
            sys.exit(f"{path}: not read as a picture")
        self.width, self.height = int(width), int(height)

    def row(self, y, x0, x1):
        start = 3 * (y * self.width + x0)
        data = self.pixels[start:start + 3 * (x1 - x0)]
        return [tuple(data[i:i + 3]) for i in range(0, len(data), 3)]

    def outline(self):
        """The outline's left, top and right device pixels: the first row with
        a black run exactly as long as the outline (the desktop's panel has
        longer ones)."""
        length = OUTLINE[2] // TWIPS_PER_PX * SCALE
        stride = 3 * self.width
        for y in range(self.height):
            for run in re.finditer(rb"\0+", self.pixels[y * stride:(y + 1) * stride]):
                first, end = -(-run.start() // 3), run.end() // 3  # the whole pixels of the run
                if end - first == length:
                    return first, y, end - 1
        return None


def green(pixel):
    r, g, b = pixel
    return g >= 200 and r <= 60 and b <= 60


def red(pixel):
    r, g, b = pixel
    return r >= 200 and g <= 60 and b <= 60


def fill_in(shot):
    """The green columns of the gauge's band, as (first, last, count), on a
    row between the outline's top and the percentage label; and the number of
    red pixels where the message stands."""
    found = shot.outline()
    if found is None:
        return None
    left, top, right = found
    y = top + 4 * SCALE
    columns = [x for x, pixel in enumerate(shot.row(y, left, right + 1), left) if green(pixel)]
    fill = (columns[0], columns[-1], len(columns)) if columns else None
    origin_x, origin_y = left - px(OUTLINE)[0] * SCALE, top - px(OUTLINE)[1] * SCALE
    mx, my, mw, mh = (v * SCALE for v in px(MESSAGE))
    reds = sum(red(p) for row in range(my, my + mh)
               for p in shot.row(origin_y + row, origin_x + mx, origin_x + mx + mw))
    return (left, right), fill, reds


def expect_picture(name, check):
    """Screenshots until the compositor shows what check accepts: the frame
    that shows a change may reach it after the change is reported."""
    path = f"{SHOTS}-{name}.png"
    deadline = time.monotonic() + 10
    while True:
        seen = fill_in(Shot(path))
        failure = "the gauge's outline is not in the picture" if seen is None else check(*seen)
        if failure is None:
            return
        if time.monotonic() > deadline:
            sys.exit(f"{path}, at scale {SCALE}: {failure}")
        time.sleep(0.2)


def expected_fill(outline, value):
    """The green columns the rule gives for value: the fill is the outline's
    width times (value - lower) / (upper - lower), anchored at the outline's
    right end (MAX below MIN), its one-pixel border drawn over the outline's."""
    right = outline[1]
    width = OUTLINE[2] * (value - LOWER) / (UPPER - LOWER) / TWIPS_PER_PX * SCALE
    return right - SCALE, width - 2 * SCALE


def check_startup(bench):
    form = find(bench, pyatspi.ROLE_FRAME, DESIGN["caption"])
    gauge = find(bench, pyatspi.ROLE_PROGRESS_BAR, "Jalvo")
    percent = find(bench, pyatspi.ROLE_LABEL, caption("BarrePourCent"))
    message = find(bench, pyatspi.ROLE_NOTIFICATION, caption("VisuErreur"))
    if None in (form, gauge, percent, message):
        sys.exit("the window, its gauge, its \"0%\" label or its hidden message is not on the bus")
    # The boxes are filled when the window is first activated.
    value = start_up_boxes(bench)["Valeur"]
    if text_of(value) != "0" or has(value, pyatspi.STATE_ENABLED):
        sys.exit(f"Valeur at start-up: {shown(text_of(value))}, enabled {has(value, pyatspi.STATE_ENABLED)}")
    if gauge_value(gauge) != 0:
        sys.exit(f"the gauge at start-up: {gauge_value(gauge)}")
    # Laid out in the same logical pixels at every output scale.
    for node, twips in ((form, FORM), (gauge, OUTLINE)):
        if extents(node)[2:] != px(twips)[2:]:
            sys.exit(f"{node.name!r} is {extents(node)[2:]}, expected {px(twips)[2:]}")
    expect_picture("startup", lambda outline, fill, reds:
                   None if fill is None else f"green columns {fill} in the band before any value")
    return gauge, percent, value, message


def check_manual(bench, gauge, percent, value, message):
    press(find(bench, pyatspi.ROLE_PUSH_BUTTON, "Manuel"))
    send = find(bench, pyatspi.ROLE_PUSH_BUTTON, "Go Jallvo")
    wait_for("Valeur enabled by Manuel", lambda: has(value, pyatspi.STATE_ENABLED), True)
    wait_for("Go Jallvo shown by Manuel", lambda: has(send, pyatspi.STATE_SHOWING), True)
    value.queryEditableText().setTextContents(str(MANUAL))
    wait_for("Valeur set by an assistive tool", lambda: text_of(value), str(MANUAL))
    press(send)
    wait_for(f"the gauge after {MANUAL}", lambda: gauge_value(gauge), 25.0)
    wait_for(f"the percentage after {MANUAL}", lambda: percent.name, "25%")

    def shows_quarter(outline, fill, reds):
        last, count = expected_fill(outline, MANUAL)
        if fill is None or fill[1] != last or abs(fill[2] - count) > 1:
            return f"green columns {fill}, expected {count:g} ending at {last}"
        return f"{reds} red pixels where no message is shown" if reds else None

    if has(message, pyatspi.STATE_SHOWING):
        sys.exit(f"a message is shown after {MANUAL}: {message.name!r}")
    expect_picture("manual", shows_quarter)


def wait_for_halt(message, value):
    """Until the message names the upper bound: while the sweep goes on, the
    value box changes; ten seconds without a change is a stalled sweep."""
    last, since = None, time.monotonic()
    while not (has(message, pyatspi.STATE_SHOWING) and message.name == f"Supérieur à {UPPER}"):
        now = time.monotonic()
        if text_of(value) != last:
            last, since = text_of(value), now
        elif now - since > 10:
            sys.exit(f"the sweep stalled at {shown(last)}; the message reads {message.name!r}")
        time.sleep(0.1)


def check_sweep(bench, gauge, percent, value, message):
    press(find(bench, pyatspi.ROLE_PUSH_BUTTON, "Départ Auto"))
    slider = find(bench, pyatspi.ROLE_SLIDER, "Pas en ms")
    wait_for("the slider shown by Départ Auto", lambda: has(slider, pyatspi.STATE_SHOWING), True)
    slider.queryValue().currentValue = PERIOD
    wait_for("the period set on the slider", lambda: find(bench, pyatspi.ROLE_LABEL, f" Pas de {PERIOD} mS") is not None, True)
    wait_for_halt(message, value)
    wait_for("Valeur once halted", lambda: text_of(value), str(UPPER + 1))
    wait_for("the gauge once halted", lambda: gauge_value(gauge), 100.0)
    wait_for("the percentage once halted", lambda: percent.name, "100%")

    def shows_whole(outline, fill, reds):
        left, right = outline
        whole = (left + SCALE, right - SCALE, right - left + 1 - 2 * SCALE)
        if fill != whole:
            return f"green columns {fill}, expected {whole}"
        return None if reds else "no red pixel where the message is shown"

    expect_picture("sweep", shows_whole)


def check_platform():
    """The bench runs on Qt's Wayland platform, not on X through Xwayland."""
    with open(f"/proc/{os.environ['BENCH_PID']}/maps") as maps:
        libraries = maps.read()
    if "libqwayland" not in libraries or "libqxcb" in libraries:
        sys.exit("the bench has not loaded Qt's Wayland platform alone")


def main():
    bench = find_bench(time.monotonic() + 20)
    check_platform()
    controls = check_startup(bench)
    check_manual(bench, *controls)
    check_sweep(bench, *controls)
    print(f"on Wayland at output scale {SCALE}: the start-up, {MANUAL} sent by hand, the sweep halted; "
          f"screenshots {SHOTS}-*.png")


main()
