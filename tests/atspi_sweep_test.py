"""Every member of every interface the bench's objects name on the AT-SPI
bus, called on every object, as a buggy or hostile assistive tool would:
with no arguments, one too many, arguments of the wrong types, numbers at
the ends of 32 bits, -1, 0 and the text's length, offsets and lengths that
split a surrogate pair, and every property read and written by the names its
interface's members suggest, with values of every type. D-Bus carries no
text holding U+0000 or half a surrogate pair (the bus refuses them), so
those are sent as bytes where a text is expected. The table is generated
from the objects' own introspection.

Each call must be answered or refused within a second; the bench must then
answer the next call, its memory must stay within a bound, and a box's text
may change only by an edit of that box that was answered, into a text the
paste rules allow. Run by bench_on_bus.sh, with BENCH_PID the bench's
process."""
import os
import sys
import time
import xml.etree.ElementTree as ElementTree

from gi.repository import Gio, GLib

from bench_on_bus import accessibility_bus, find_bench, name_of, shown, start_up_boxes, wait_for, walk
from design_table import DESIGN

LOWEST, HIGHEST = -2**31, 2**31 - 1
EMOJI = "\U0001F600"  # two UTF-16 units, one character
LONGEST = DESIGN["longestText"]  # the longest text a box holds
SECOND = 1000  # ms: a call answered later holds the bus and the tool up
GROWTH = 1 << 30  # bytes the bench's memory may grow by over the sweep
PAIR_TEXT = "1" + EMOJI + "0"  # MAX during the sweep: offset 2 splits the pair
PROPERTIES = "org.freedesktop.DBus.Properties"
EDITABLE = "org.a11y.atspi.EditableText"

# Values written to each property: numbers at their limits and NaN, a text
# of digits, a text, a truth value.
WRITTEN = [("d", 300.0), ("d", float("nan")), ("d", float("inf")), ("i", 400), ("x", 2**40), ("s", "900"),
           ("s", "abc"), ("b", True)]
# Texts D-Bus cannot carry, as the bytes a tool would mean: U+0000, and a
# lone high surrogate (as CESU-8 writes it).
UNCARRIED = [b"7\x00", b"\xed\xa0\x80"]


def samples(code, length):
    """The arguments tried for one D-Bus type, `length` being the text's."""
    return {
        "i": [LOWEST, HIGHEST, -1, 0, length, length + 1, 2],
        "u": [0, 2**32 - 1, 1, 9],  # 9: no boundary nor coordinate type
        "s": ["", "7", EMOJI, "x" * (LONGEST + 1)],
        "b": [True, False],
        "d": [float("nan"), float("inf"), 1e308, -1.0],
    }[code]


def plain(code):
    return {"i": 0, "u": 0, "s": "7", "b": False, "d": 1.0, "x": 0, "ay": b""}[code]


def codes(signature):
    """The types of a signature of basic types and byte arrays."""
    types, i = [], 0
    while i < len(signature):
        step = 2 if signature.startswith("ay", i) else 1
        types.append(signature[i:i + step])
        i += step
    return types


def argument_sets(signature, length):
    """(signature, arguments) of each call made to a member."""
    types = codes(signature)
    sets = [("", ()), (signature + "i", tuple(plain(c) for c in types) + (0,))]
    if not types:
        return sets
    wrong = ["i" if c == "s" else "s" for c in types]
    sets.append(("".join(wrong), tuple(plain(c) for c in wrong)))
    if "s" in types:
        for raw in UNCARRIED:
            sets.append((signature.replace("s", "ay"), tuple(raw if c == "s" else plain(c) for c in types)))
    widest = max(len(samples(c, length)) for c in types)
    for k in range(widest):
        sets.append((signature, tuple(samples(c, length)[k % len(samples(c, length))] for c in types)))
    if signature.startswith("ii"):
        rest = tuple(plain(c) for c in types[2:])
        for pair in [(LOWEST, HIGHEST), (HIGHEST, LOWEST), (2, LOWEST), (1, 2), (2, 3), (length, -1)]:
            sets.append((signature, pair + rest))
    if signature == "iu":  # every boundary type (0 to 6) and granularity, at the ends and past them
        for kind in range(7):
            for offset in [LOWEST, -1, 0, length, length + 1, HIGHEST]:
                sets.append((signature, (offset, kind)))
    if signature == "isi":  # lengths that are not the text's, and half a character
        for args in [(2, EMOJI, 1), (1, "7", HIGHEST), (1, "77", 1), (1, "7", 30), (length, "7", 1)]:
            sets.append((signature, args))
    return sets


class Sweep:
    def __init__(self, bus, name, pid, boxes):
        self.bus, self.name, self.pid = bus, name, pid
        self.boxes = boxes  # path: the text it must keep
        self.calls = 0
        self.answers = {}  # how each call ended: "answered" or the error's name
        self.findings = []
        self.base = self.memory()
        self.peak = self.base
        self.slowest = (0.0, "")  # seconds, and the call

    def raw(self, path, interface, member, signature, arguments):
        body = GLib.Variant(f"({signature})", arguments) if signature else None
        return self.bus.call_sync(self.name, path, interface, member, body, None, Gio.DBusCallFlags.NONE, SECOND)

    def memory(self):
        try:
            with open(f"/proc/{self.pid}/status") as status:
                for line in status:
                    if line.startswith("VmRSS:"):
                        return int(line.split()[1]) * 1024
        except FileNotFoundError:
            pass
        self.stop("the bench is gone")

    def stop(self, why):
        self.findings.append(why)
        self.report()
        sys.exit(1)

    def text(self, path, after):
        try:
            return self.raw(path, "org.a11y.atspi.Text", "GetText", "ii", (0, -1)).unpack()[0]
        except GLib.Error as error:
            self.stop(f"{after}: the bench did not answer the next call: {error.message}")

    def call(self, path, interface, member, signature, arguments):
        what = f"{path.rsplit('/', 1)[-1]} {interface}.{member}({signature}) {shown(arguments)}"
        self.calls += 1
        answered = False
        sent = time.monotonic()
        try:
            self.raw(path, interface, member, signature, arguments)
            outcome, answered = "answered", True
        except GLib.Error as error:
            late = error.matches(Gio.io_error_quark(), Gio.IOErrorEnum.TIMED_OUT)
            if late:  # found, and the sweep goes on if the bench answers the next call
                self.findings.append(f"{what}: no answer within a second")
            outcome = "late" if late else Gio.DBusError.get_remote_error(error) or error.message
        self.slowest = max(self.slowest, (time.monotonic() - sent, what))
        self.answers[outcome] = self.answers.get(outcome, 0) + 1
        self.check_boxes(what, path, interface, answered)
        self.peak = max(self.peak, self.memory())
        if self.peak > self.base + GROWTH:
            self.stop(f"{what}: the bench grew from {self.base >> 20} to {self.peak >> 20} MiB")

    def check_boxes(self, what, path, interface, answered):
        for box, kept in self.boxes.items():
            now = self.text(box, what)
            if now == kept:
                continue
            edited = answered and box == path and interface == EDITABLE
            if not edited:
                self.findings.append(f"{what}: {box.rsplit('/', 1)[-1]} changed from {kept!r} to {shown(now)}")
            elif len(now.encode("utf-16-le")) // 2 > LONGEST or "\0" in now:
                self.findings.append(f"{what}: the box took {shown(now)}")
            self.raw(box, EDITABLE, "SetTextContents", "s", (kept,))
            if self.text(box, what) != kept:
                self.stop(f"{what}: the box could not be set back to {kept!r}")

    def report(self):
        outcomes = ", ".join(f"{count} {outcome}" for outcome, count in sorted(self.answers.items()))
        print(f"{self.calls} calls: {outcomes}; memory {self.base >> 20} MiB at the start, {self.peak >> 20} at most; "
              f"the slowest answer {self.slowest[0] * 1000:.0f} ms, {self.slowest[1]}")
        for finding in self.findings:
            print("FOUND:", finding)


def introspection(sweep, path):
    xml = sweep.raw(path, "org.freedesktop.DBus.Introspectable", "Introspect", "", ()).unpack()[0]
    return ElementTree.fromstring(xml if xml.lstrip().startswith("<") and "<node" in xml else f"<node>{xml}</node>")


def main():
    bench = find_bench(time.monotonic() + 20)
    nodes = list(walk(bench))
    boxes = start_up_boxes(bench)
    boxes["MAX"].queryEditableText().setTextContents(PAIR_TEXT)
    wait_for("MAX set to a pair", lambda: boxes["MAX"].queryText().getText(0, -1), PAIR_TEXT)
    bus = accessibility_bus()
    sweep = Sweep(bus, name_of(bus, int(os.environ["BENCH_PID"])), int(os.environ["BENCH_PID"]),
                  {boxes["MIN"].path: "300", boxes["MAX"].path: PAIR_TEXT})
    # Every interface and member any object names, with its signature, and
    # the properties each interface names or its members suggest.
    methods, names = {}, {}
    for node in nodes:
        for interface in introspection(sweep, node.path).iter("interface"):
            iface = interface.get("name")
            for method in interface.iter("method"):
                signature = "".join(a.get("type") for a in method.iter("arg") if a.get("direction") == "in")
                methods.setdefault(iface, {})[method.get("name")] = signature
                if method.get("name")[:3] in ("Get", "Set"):
                    names.setdefault(iface, set()).add(method.get("name")[3:])
            for prop in interface.iter("property"):
                names.setdefault(iface, set()).add(prop.get("name"))
    started = time.monotonic()
    for node in nodes:
        length = node.queryText().characterCount if node.path in sweep.boxes else 3
        for iface, members in sorted(methods.items()):
            if iface.startswith("org.freedesktop.DBus."):
                continue
            for member, signature in sorted(members.items()):
                for sig, arguments in argument_sets(signature, length):
                    sweep.call(node.path, iface, member, sig, arguments)
            for name in sorted(names.get(iface, ())):
                sweep.call(node.path, PROPERTIES, "Get", "ss", (iface, name))
                for kind, value in WRITTEN:
                    sweep.call(node.path, PROPERTIES, "Set", "ssv", (iface, name, GLib.Variant(kind, value)))
            for member, sig, arguments in [("Get", "s", (iface,)), ("Set", "ss", (iface, "Id")),
                                           ("GetAll", "s", (iface,)), ("Get", "", ())]:
                sweep.call(node.path, PROPERTIES, member, sig, arguments)
    sweep.report()
    print(f"{len(nodes)} objects, {len(methods)} interfaces, in {time.monotonic() - started:.0f} s")
    if sweep.findings:
        sys.exit(1)


main()
