"""Text from outside the keyboard, on a real X server: another program drags
text onto the MAX box, and an assistive tool edits the boxes over AT-SPI.
Both follow the paste rules: taken whole and unfiltered up to 65,536
characters, or refused whole; a drag source keeps its text whatever the drop
does. Hostile AT-SPI calls (offsets at the ends of 32 bits, reversed, past
the end, lengths that are not the text's, half characters, calls without
their arguments) end each in a refusal or in what a plain QLineEdit does
when given only what the bench's gate keeps of the call; typing still works
after them. Run by bench_on_bus.sh, with the bench started under
QT_SCALE_FACTOR=-1, which it sets aside."""
import os
import subprocess
import sys
import time

import pyatspi

from bench_on_bus import centre, click, find, find_bench, keys, recorded, shown, start_up_boxes, text_of, wait_for
from design_table import DESIGN

LONGEST = DESIGN["longestText"]
LOWEST, HIGHEST = -2**31, 2**31 - 1
SOURCE_AT = (1500, 800)  # the drag source's window, away from the bench's
PEER_AT = (1200, 600)  # the plain Qt program's window
EMOJI = "\U0001F600"  # two UTF-16 units, one character

# A drag from another program: (what it offers while it hovers, times repeated,
# move or copy, what it offers at the drop and times, ms it takes to answer,
# what an assistive tool writes into MAX while the drag hovers, MAX
# afterwards, what the source is told). The box offers a copy while a drag
# hovers, never a move, so a source keeps its text; a Qt source on X11 hears
# the answer of the last move and nothing after it, so it is told CopyAction
# also when the drop is then refused (see check_drop_on_plain_target).
DROPS = [
    ("9x9", 1, "move", None, 0, None, "129x9", "CopyAction"),
    ("-5", 1, "copy", None, 0, None, "12-5", "CopyAction"),
    ("3", LONGEST - 2, "move", None, 0, None, "12" + "3" * (LONGEST - 2), "CopyAction"),
    ("3", LONGEST + 1, "move", None, 0, None, "12", "CopyAction"),
    ("3", LONGEST - 1, "copy", None, 0, None, "12", "CopyAction"),
    ("3", 1, "move", ("3", 70000), 0, None, "12", "CopyAction"),
    ("77", 1, "move", None, 0, "1" * (LONGEST - 1), "1" * (LONGEST - 1), "CopyAction"),
    ("9x9", 1, "move", None, 3000, None, "129x9", "CopyAction"),
]

# Hostile calls on MIN, holding "300" with the caret at its end: (what is
# done to the box, what the gate keeps of it for a plain line edit; None for
# nothing). Each function takes the box's text and editable text interfaces
# and returns what the call answered, compared between the two.
HOSTILE = [
    ("GetText at the ends of 32 bits", lambda t, e: t.getText(LOWEST, HIGHEST), lambda t, e: t.getText(0, 3)),
    ("GetText reversed", lambda t, e: t.getText(HIGHEST, LOWEST), lambda t, e: t.getText(0, 3)),
    ("GetText past the end", lambda t, e: t.getText(5, 99), lambda t, e: t.getText(3, 3)),
    ("CopyText from the lowest", lambda t, e: e.copyText(LOWEST, -1), lambda t, e: e.copyText(0, 3)),
    ("AddSelection down to -2^31+1", lambda t, e: t.addSelection(2, LOWEST + 1), lambda t, e: t.addSelection(0, 2)),
    ("AddSelection down to -2^31", lambda t, e: t.addSelection(1, LOWEST), lambda t, e: t.addSelection(0, 1)),
    ("SetSelection down to -2^31+1", lambda t, e: t.setSelection(0, 0, LOWEST + 1), lambda t, e: t.setCaretOffset(0)),
    ("SetSelection past the end", lambda t, e: t.setSelection(0, 1, HIGHEST), lambda t, e: t.setSelection(0, 1, 3)),
    ("SetCaretOffset -2^31", lambda t, e: t.setCaretOffset(LOWEST), lambda t, e: t.setCaretOffset(0)),
    ("SetCaretOffset 2^31-1", lambda t, e: t.setCaretOffset(HIGHEST), lambda t, e: t.setCaretOffset(3)),
    ("DeleteText reversed, whole", lambda t, e: e.deleteText(HIGHEST, LOWEST), lambda t, e: e.deleteText(0, 3)),
    ("DeleteText past the end", lambda t, e: e.deleteText(1, 99), lambda t, e: e.deleteText(1, 3)),
    ("CutText from the lowest", lambda t, e: e.cutText(LOWEST, 2), lambda t, e: e.cutText(0, 2)),
    ("CutText then PasteText past the end",
     lambda t, e: (e.cutText(0, 1), e.pasteText(HIGHEST)), lambda t, e: (e.cutText(0, 1), e.pasteText(2))),
    ("InsertText at -2^31", lambda t, e: e.insertText(LOWEST, "7", 1), lambda t, e: e.insertText(0, "7", 1)),
    ("InsertText longer than its text: NULs", lambda t, e: e.insertText(1, "7", 30), None),
    ("InsertText of length 2^31-1", lambda t, e: e.insertText(1, "7", HIGHEST), None),
    ("InsertText shorter than its text", lambda t, e: e.insertText(1, "77", 1), None),
    ("InsertText of half a character", lambda t, e: e.insertText(3, EMOJI, 1), None),
    ("InsertText of a whole character", lambda t, e: e.insertText(3, EMOJI, 2), lambda t, e: e.insertText(3, EMOJI, 2)),
    ("InsertText of a length 0", lambda t, e: e.insertText(1, "7", 0), None),
    ("InsertText of 65,537 characters", lambda t, e: e.insertText(0, "1" * (LONGEST + 1), LONGEST + 1), None),
    ("SetTextContents of 65,537 characters", lambda t, e: e.setTextContents("1" * (LONGEST + 1)), None),
    ("CopyText then PasteText at 2^31-1",
     lambda t, e: (e.copyText(0, 2), e.pasteText(HIGHEST)), lambda t, e: (e.copyText(0, 2), e.pasteText(3))),
]

# Calls with offsets inside a surrogate pair, on MIN holding "300" + EMOJI:
# an offset in the middle of the pair moves off it, never splitting it.
SPLITTING = [
    ("SetCaretOffset inside the pair", lambda t, e: t.setCaretOffset(4), lambda t, e: t.setCaretOffset(3)),
    ("DeleteText ending inside the pair", lambda t, e: e.deleteText(2, 4), lambda t, e: e.deleteText(2, 5)),
    ("DeleteText starting inside the pair", lambda t, e: e.deleteText(4, 5), lambda t, e: e.deleteText(3, 5)),
    ("GetText ending inside the pair", lambda t, e: t.getText(0, 4), lambda t, e: t.getText(0, 5)),
    ("AddSelection across the pair's middle", lambda t, e: t.addSelection(4, 2), lambda t, e: t.addSelection(2, 5)),
    ("AddSelection empty inside the pair", lambda t, e: t.addSelection(4, 4), lambda t, e: t.addSelection(3, 3)),
    ("InsertText inside the pair", lambda t, e: e.insertText(4, "1", 1), lambda t, e: e.insertText(3, "1", 1)),
]

# Refused by the gate with an error, whatever the box holds.
REFUSED = [
    ("GetRangeExtents past the end", lambda t, e: t.getRangeExtents(0, HIGHEST, 0)),
    ("GetRangeExtents from -2^31", lambda t, e: t.getRangeExtents(LOWEST, 2, 0)),
    ("GetOffsetAtPoint on no screen", lambda t, e: t.getOffsetAtPoint(HIGHEST, HIGHEST, 1)),
]


def set_by_keys(box, digits):
    click(box)
    keys("End", "shift+Home", "BackSpace", *digits)
    wait_for("MAX typed", lambda: text_of(box), digits)


def drag(text, times, action, target, dropped=None, delay=0, while_hovering=None):
    changed = [*dropped, str(delay)] if dropped else [text, str(times), str(delay)]
    source = recorded(subprocess.Popen([os.environ["DRAG_SOURCE"], str(SOURCE_AT[0]), str(SOURCE_AT[1]), action,
                                        text, str(times), *map(str, changed)], stdout=subprocess.PIPE, text=True))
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
    if while_hovering:
        while_hovering()
        subprocess.run(["xdotool", "mousemove", "--sync", *map(str, steps[-2])], check=True)
        subprocess.run(["xdotool", "mousemove", "--sync", *map(str, steps[-1])], check=True)
    time.sleep(0.3)
    subprocess.run(["xdotool", "mouseup", "1"], check=True)
    try:
        reported = source.communicate(timeout=15 + delay / 1000)[0].strip()
    except subprocess.TimeoutExpired:
        source.kill()
        source.wait()
        sys.exit(f"drag of {times} x {text!r}: the source never heard of the drop")
    return reported


def check_drops(maximum):
    for text, times, action, dropped, delay, filled, expected, told in DROPS:
        what = f"drag of {times} x {text!r} as a {action}"
        if dropped:
            what += f", {dropped[1]} x {dropped[0]!r} at the drop"
        if delay:
            what += f", answering {delay} ms late"
        if filled:
            what += f", MAX filled to {len(filled)} meanwhile"
        set_by_keys(maximum, "12")
        fill = (lambda: maximum.queryEditableText().setTextContents(filled)) if filled else None
        reported = drag(text, times, action, maximum, dropped, delay, fill)
        wait_for(f"MAX after the {what}", lambda: text_of(maximum), expected)
        if reported != told:
            sys.exit(f"{what}: the source was told {reported}, expected {told}")


def check_drop_on_plain_target(peer):
    """A plain Qt widget that accepts a drag while it hovers and refuses it at
    the drop: the Qt source, on X11, is told the move it heard at the last
    hover, although nothing was taken. A refusal at the drop does not reach
    it, so a box that promised a move there could make a source delete the
    only copy of its text."""
    target = find(peer.app, pyatspi.ROLE_FILLER, "refusing target")
    reported = drag("9x9", 1, "move", target)
    if reported != "MoveAction":
        sys.exit(f"a plain Qt target refusing at the drop: its source was told {reported}, expected MoveAction")
    if peer.stdout.readline().strip() != "drop refused":
        sys.exit("the plain Qt target did not refuse the drop")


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


def state(text):
    """What a box shows an assistive tool: its text and selection. The caret
    is only checked to lie inside the text: Qt's own interface edits a plain
    line edit by setting its whole text, which puts the caret at the end."""
    content = text.getText(0, -1)
    if not 0 <= text.caretOffset <= len(content.encode("utf-16-le")) // 2:
        sys.exit(f"the caret is at {text.caretOffset}, outside {shown(content)}")
    selection = text.getSelection(0) if text.getNSelections() > 0 else None
    return content, selection and (selection[0], selection[1])


def answer(call, text, editable):
    try:
        return call(text, editable)
    except Exception as error:  # a refusal over D-Bus
        return f"refused: {error}"


def compare_with_plain(rows, box, plain, start):
    """Each hostile call on the box, and what the gate keeps of it on the plain
    line edit, from the same start: both end alike."""
    for name, hostile, kept in rows:
        for node in (box, plain):
            node.queryEditableText().setTextContents(start)
            node.queryText().setCaretOffset(len(start.encode("utf-16-le")) // 2)
        said = answer(hostile, box.queryText(), box.queryEditableText())
        expected = answer(kept, plain.queryText(), plain.queryEditableText()) if kept else None
        if kept and said != expected:
            sys.exit(f"{name}: the box answered {shown(said)}, the plain line edit {shown(expected)}")
        if not kept and said not in (False, None) and not str(said).startswith("refused"):
            sys.exit(f"{name}: answered {shown(said)}, expected a refusal")
        if state(box.queryText()) != state(plain.queryText()):
            sys.exit(f"{name}: the box is {shown(state(box.queryText()))}, "
                     f"the plain line edit {shown(state(plain.queryText()))}")


def bus_call(address, destination, path, interface_member, *arguments):
    return subprocess.run(["dbus-send", f"--bus={address}", "--print-reply=literal", f"--dest={destination}", path,
                           interface_member, *arguments], capture_output=True, text=True)


def bench_on_bus():
    """The accessibility bus's address and the bench's name on it, found by
    the PID the test started."""
    address = subprocess.run(["dbus-send", "--session", "--print-reply=literal", "--dest=org.a11y.Bus",
                              "/org/a11y/bus", "org.a11y.Bus.GetAddress"],
                             capture_output=True, text=True, check=True).stdout.strip()
    bus = ("org.freedesktop.DBus", "/org/freedesktop/DBus")
    names = bus_call(address, *bus, "org.freedesktop.DBus.ListNames").stdout.split()
    for name in (n for n in names if n.startswith(":")):
        pid = bus_call(address, *bus, "org.freedesktop.DBus.GetConnectionUnixProcessID", f"string:{name}")
        if pid.stdout.split()[-1:] == [os.environ["BENCH_PID"]]:
            return address, name
    sys.exit("the bench has no name on the accessibility bus")


def refuses_raw(box, interface_member, *arguments):
    """A call over the accessibility bus with the arguments given, none
    checked on the way: whether it was answered with an error."""
    return bus_call(*bench_on_bus(), box.path, interface_member, *arguments).returncode != 0


# Calls whose arguments are not those of their method: each is refused, where
# Qt's adaptor would read arguments that are not there.
MALFORMED = [
    ("org.a11y.atspi.Text.GetText",),
    ("org.a11y.atspi.Text.SetSelection", "int32:0"),
    ("org.a11y.atspi.EditableText.InsertText", "int32:0", "string:7"),
    ("org.a11y.atspi.EditableText.InsertText", "string:7", "int32:0", "int32:1"),
    ("org.freedesktop.DBus.Properties.GetAll", "string:org.a11y.atspi.Text"),
    ("org.freedesktop.DBus.Properties.Get", "string:org.a11y.atspi.Text"),
    ("org.a11y.atspi.Component.GetAccessibleAtPoint", "int32:1"),
]


def check_hostile_calls(minimum, plain):
    compare_with_plain(HOSTILE, minimum, plain, "300")
    compare_with_plain(SPLITTING, minimum, plain, "300" + EMOJI)
    text, editable = minimum.queryText(), minimum.queryEditableText()
    for name, call in REFUSED:
        said = answer(call, text, editable)
        if not str(said).startswith("refused"):
            sys.exit(f"{name}: answered {shown(said)}, expected a refusal")
    # Qt's adaptor asks the extents of a range one character at a time: over
    # a full box that took minutes, past the bus's 25 s for a reply.
    editable.setTextContents("1" * LONGEST)
    said = answer(lambda t, e: t.getRangeExtents(0, -1, 0), text, editable)
    if str(said).startswith("refused"):
        sys.exit(f"GetRangeExtents over a full box: {said}")
    for call in MALFORMED:
        if not refuses_raw(minimum, *call):
            sys.exit(f"{' '.join(call)}: answered, expected a refusal")
    # The crash of the overflowing selection: a typed 7 and BackSpace after it.
    editable.setTextContents("300")
    click(minimum)
    text.addSelection(2, LOWEST + 1)
    keys("7")
    wait_for("MIN after 7 typed over a selection from -2^31+1", lambda: text_of(minimum), "70")
    keys("BackSpace")
    wait_for("MIN after BackSpace", lambda: text_of(minimum), "0")
    editable.setTextContents("300")
    wait_for("MIN set back", lambda: text_of(minimum), "300")


def start_peer():
    peer = recorded(subprocess.Popen([os.environ["DRAG_SOURCE"], "plain", *map(str, PEER_AT)],
                                     stdout=subprocess.PIPE, text=True))
    if peer.stdout.readline().strip() != "ready":
        sys.exit("the plain Qt program did not start")
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "drag_source" and app.childCount > 0:
                peer.app = app
                return peer
        time.sleep(0.1)
    sys.exit("the plain Qt program never appeared on the accessibility bus")


def check_scale(bench):
    """Under a scale factor Qt cannot use, the X window shrinks to a pixel and
    nothing in it is painted: the window is as large as the form says it is."""
    form = find(bench, pyatspi.ROLE_FRAME, DESIGN["caption"])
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
    boxes = start_up_boxes(bench)
    minimum, maximum, value = boxes["MIN"], boxes["MAX"], boxes["Valeur"]
    check_scale(bench)
    check_editable_text(minimum, value)
    peer = start_peer()
    try:
        check_hostile_calls(minimum, find(peer.app, pyatspi.ROLE_TEXT, "plain"))
        check_drops(maximum)
        check_drop_on_plain_target(peer)
    finally:
        peer.kill()
        peer.wait()
    calls = len(HOSTILE) + len(SPLITTING) + len(REFUSED) + len(MALFORMED)
    print(f"{calls} hostile AT-SPI calls, {len(DROPS)} drags from another program and an assistive tool's edits: "
          "as expected")


main()
