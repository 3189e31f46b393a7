"""Every member of libatspi's API, called on every kind of object the bench
shows and on the same kind in a plain Qt window (atspi_peer.cpp, started
here), with ordinary and hostile arguments: each answer must be the peer's
(the same value or text, or an error on both sides), or a row of the gate's
table of Qt's faults (window/toolkit/atspi_gate_list.cpp), whose call is not
sent to the peer, which Qt's answer would harm. The kinds: the application,
the window, a text box, a button, an option button in its frame, a label,
the slider, the gauge, a tool tip and a text box's context menu with its
first item, each found by its role and name on both sides.

The calls go through libatspi (its GObject binding, as pyatspi does) from
client processes of their own: a client that dies is started again from the
next call, and every death fails the test. Every call on the bench must be
answered within a second, its memory must stay bounded, and its box may
change only by an edit the paste rules let through.
Run by bench_on_bus.sh, with BENCH_PID the bench's process and PEER the
peer's program.
   atspi_peer_test.py            the test
   atspi_peer_test.py --client   a client: calls read on stdin, answers on stdout"""
import json
import math
import os
import select
import subprocess
import sys
import time

BENCH = "jalvo-bench"
PEER = "atspi_peer"
LATE = 1.0  # seconds a call on the bench may take
GROWTH = 1 << 30  # bytes the bench's memory may grow by (AddressSanitizer keeps what is freed a while)
HUGE = 1 << 20  # characters of a huge text
INT_MAX = 2 ** 31 - 1
INT_MIN = -2 ** 31


# ----------------------------------------------------------------- the client

def client():
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi, GLib
    Atspi.init()
    found = {}
    focused = {}  # the object of each application that last took the focus

    def on_focus(event):
        if event.detail1 == 1:
            try:
                focused[event.source.get_application().get_name()] = event.source
            except GLib.Error:
                pass

    listener = Atspi.EventListener.new(on_focus)
    listener.register("object:state-changed:focused")

    def focus_of(name):
        """Qt's menus are no child of their application: they are found
        by the focus their item takes."""
        deadline = time.monotonic() + 5
        context = GLib.MainContext.default()
        while name not in focused and time.monotonic() < deadline:
            while context.iteration(False):
                pass
            time.sleep(0.02)
        return focused.get(name)

    def application(name):
        desktop = Atspi.get_desktop(0)
        for i in range(desktop.get_child_count()):
            app = desktop.get_child_at_index(i)
            if app is not None and app.get_name() == name:
                return app
        return None

    def walk(node, depth=0):
        yield node
        if depth < 8:
            for i in range(node.get_child_count()):
                child = node.get_child_at_index(i)
                if child is not None:
                    yield from walk(child, depth + 1)

    def locate(where):
        key = json.dumps(where, sort_keys=True)
        if key not in found:
            app = application(where["app"])
            node = None
            if where.get("focused"):
                node = focus_of(where["app"])
                node = node.get_parent() if node is not None and where.get("up") else node
            elif app is not None and where.get("role") is None:
                node = app
            elif app is not None:
                node = next((n for n in walk(app) if n.get_role() == where["role"]
                             and where.get("name") in (None, n.get_name())), None)
            if node is not None and "child" in where:
                node = node.get_child_at_index(where["child"])
            found[key] = node
        return found[key]

    def decoded(argument, node):
        if isinstance(argument, dict):
            if "float" in argument:
                return float(argument["float"])
            if "text" in argument:
                return argument["text"] * argument["times"]
            if "self" in argument:
                return node
            if "rule" in argument:
                return Atspi.MatchRule.new(Atspi.StateSet.new([]), Atspi.CollectionMatchType.ALL, {},
                                           Atspi.CollectionMatchType.ALL, [], Atspi.CollectionMatchType.ALL,
                                           [], Atspi.CollectionMatchType.ALL, False)
        return argument

    def shown(value):
        if value is None or isinstance(value, (bool, int)):
            return value
        if isinstance(value, float):
            return value if math.isfinite(value) else repr(value)
        if isinstance(value, str):
            return value if len(value) <= 200 else {"characters": len(value), "start": value[:20]}
        if isinstance(value, (list, tuple)):
            return [shown(v) for v in value]
        if isinstance(value, dict):
            return {str(k): shown(v) for k, v in sorted(value.items())}
        if isinstance(value, Atspi.Accessible):
            try:
                return {"object": int(value.get_role())}
            except GLib.Error:
                return {"object": None}
        if isinstance(value, Atspi.Rect):
            return {"rect": [value.x, value.y, value.width, value.height]}
        if isinstance(value, Atspi.Point):
            return {"point": [value.x, value.y]}
        if isinstance(value, Atspi.TextRange):
            return {"range": [value.start_offset, value.end_offset, shown(value.content)]}
        if isinstance(value, Atspi.Range):
            return {"range": [value.start_offset, value.end_offset]}
        if isinstance(value, Atspi.StateSet):
            return {"states": sorted(int(s) for s in value.get_states())}
        if isinstance(value, Atspi.Relation):
            return {"relation": int(value.get_relation_type()), "targets": value.get_n_targets()}
        if hasattr(value, "value_nick"):
            return int(value)
        return {"type": type(value).__name__}

    for line in sys.stdin:
        request = json.loads(line)
        if request.get("listen"):
            focused.clear()
            print(json.dumps({"listening": True}), flush=True)
            continue
        node = locate(request["where"])
        started = time.monotonic()
        if node is None:
            answer = {"lost": True}
        else:
            try:
                arguments = [decoded(a, node) for a in request["arguments"]]
                answer = {"value": shown(getattr(getattr(Atspi, request["interface"]), request["member"])(
                    node, *arguments))}
            except GLib.Error as error:
                answer = {"error": error.message[:80]}
            except Exception as error:  # the binding's: arguments or an answer it cannot translate
                answer = {"unsent": f"{type(error).__name__}: {error}"[:80]}
        answer["seconds"] = time.monotonic() - started
        if request.get("text_after"):
            try:
                answer["text_after"] = shown(Atspi.Text.get_text(node, 0, -1))
            except GLib.Error as error:
                answer["text_after"] = {"error": error.message[:80]}
        print(json.dumps(answer), flush=True)


# ------------------------------------------------------------------ the calls

def members():
    """Every member of libatspi's interfaces, with its arguments' types."""
    import gi
    gi.require_version("Atspi", "2.0")
    from gi.repository import Atspi
    # the cache's own, and two whose answer the binding cannot translate
    # ("No means to translate argument or return value"), which ends the
    # Python client itself on either side
    skipped = {"Accessible": {"clear_cache", "set_cache_mask", "get_hyperlink"}, "Table": {"get_summary"}}
    for interface in ["Accessible", "Action", "Component", "Text", "EditableText", "Value", "Selection", "Table",
                      "TableCell", "Hypertext", "Image", "Document", "Collection"]:
        cls = getattr(Atspi, interface)
        for key, info in sorted(cls.__dict__.items()):
            if not hasattr(info, "get_arguments") or key != info.get_name():  # pyatspi's own names besides
                continue
            name = info.get_name()
            if name.startswith(("_", "do_")):
                continue
            if name.endswith("_iface") or name in skipped.get(interface, ()):
                continue
            types = []
            for argument in info.get_arguments():
                if int(argument.get_direction()) != 0:  # an answer, not an argument
                    continue
                tag = argument.get_type().get_tag_as_string()
                if tag == "interface":
                    tag = argument.get_type().get_interface().get_name()
                types.append(tag)
            yield interface, name, types


ORDINARY = {"gint32": [0, 1], "guint32": [0], "gdouble": [0.5], "gboolean": [True],
            "utf8": ["7"], "CoordType": [0], "TextBoundaryType": [0], "TextGranularity": [0],
            "ScrollType": [0], "TextClipType": [0], "Accessible": [{"self": True}],
            "MatchRule": [{"rule": True}], "CollectionSortOrder": [0], "CollectionTreeTraversalType": [0],
            "gint16": [0], "array": [[]]}
HOSTILE = {"gint32": [-1, 3, INT_MAX, INT_MIN, HUGE], "guint32": [INT_MAX], "gint16": [-1],
           "gdouble": [{"float": "nan"}, {"float": "inf"}, {"float": "-inf"}, 1e308, 20.0, 2000.0],
           "gboolean": [False], "utf8": ["", "1\U0001F600", {"text": "9", "times": HUGE}],
           "CoordType": [1, 2], "TextBoundaryType": [1, 2, 3, 4, 5, 6], "TextGranularity": [1, 2, 3, 4],
           "ScrollType": [1, 6], "TextClipType": [3]}


def argument_sets(types):
    """The ordinary arguments, then each argument in turn given each other
    value of its type; None when a type has no values here."""
    if any(t not in ORDINARY for t in types):
        return None
    base = [ORDINARY[t][0] for t in types]
    sets = [base]
    for i, t in enumerate(types):
        for other in ORDINARY[t][1:] + HOSTILE.get(t, []):
            sets.append(base[:i] + [other] + base[i + 1:])
    return sets


# Calls that change what an object holds or where the focus is: made after
# the others on each object, each compared by its answer and the text after.
CHANGES = {"do_action", "grab_focus", "set_extents", "set_position", "set_size", "scroll_to", "scroll_to_point",
           "set_caret_offset", "add_selection", "remove_selection", "set_selection", "scroll_substring_to",
           "scroll_substring_to_point", "copy_text", "cut_text", "delete_text", "insert_text", "paste_text",
           "set_text_contents", "set_current_value", "select_all", "select_child", "deselect_child",
           "deselect_selected_child", "clear_selection", "add_column_selection", "add_row_selection",
           "remove_column_selection", "remove_row_selection"}

# Answers that tell where an object is on the screen, or its process: only
# their shape is the same on both sides.
PLACED = {"get_extents", "get_position", "get_size", "contains", "get_accessible_at_point", "get_character_extents",
          "get_range_extents", "get_offset_at_point", "get_bounded_ranges", "get_image_extents",
          "get_image_position", "get_image_size", "get_process_id", "get_id"}


def is_far(arguments):
    return any(isinstance(a, int) and abs(a) > 1 << 24 for a in arguments[:2])


def row_of(kind, interface, member, arguments, text_length):
    """The row of the gate's table of faults that a call on the bench is,
    with the answer it gets there, or None when Qt answers it."""
    if member in ("contains", "get_accessible_at_point", "get_offset_at_point") and is_far(arguments):
        return "a point on no screen", "error"
    if member == "get_range_extents":
        start, end = arguments[0], arguments[1]
        end = text_length if end == -1 else end
        if text_length is None or not 0 <= start <= end <= text_length:
            return "a range outside the text", "error"
    if member == "get_bounded_ranges":
        return "bounded ranges, which Qt 6.4 never answers", "error"
    if interface == "EditableText" and kind not in ("text box",):
        return "an edit of an object without an editable text", "error"
    if member == "insert_text" and (arguments[2] != len(text_of(arguments[1])) or not fits(arguments[1])):
        return "an insertion whose length is not its text's, or a text a box does not take", "false"
    if member == "set_text_contents" and not fits(arguments[0]):
        return "a text a box does not take", "false"
    if kind == "text box" and interface in ("Text", "EditableText"):
        if member in BOUNDARIES:
            return "a piece of the box's text by a boundary, which Qt's default walks for ever at the end", "any"
        if member in ("get_text_attributes", "get_attribute_run"):
            return "the box's attributes in one run, which Qt cuts into empty ones", "ok"
        if is_outside(member, arguments, text_length):
            return "an offset outside the box's text, which Qt lets through", "any"
    if member == "set_current_value" and kind == "slider":
        return "a value written to the slider, which Qt's slider takes hidden, NaN or infinite", "ok"
    if member == "set_current_value" and kind not in ("slider", "gauge"):
        return "a value written to an object without one", "ok"
    return None


BOUNDARIES = {"get_text_before_offset", "get_text_at_offset", "get_text_after_offset", "get_string_at_offset"}
# The members of the text interfaces whose first one or two arguments are
# offsets: two for a range.
RANGES = {"get_text", "add_selection", "copy_text", "cut_text", "delete_text", "get_range_extents",
          "scroll_substring_to", "scroll_substring_to_point", "get_bounded_ranges"}
OFFSETS = {"get_character_at_offset", "get_text_attribute_value", "get_character_extents", "set_caret_offset",
           "paste_text", "insert_text", "get_selection", "remove_selection"}


def is_outside(member, arguments, length):
    if member in RANGES:
        start, end = arguments[0], arguments[1]
        return not 0 <= start <= length or not (end == -1 or start <= end <= length)
    if member == "set_selection":
        return is_outside("get_text", arguments[1:], length)
    if member in OFFSETS:
        return not 0 <= arguments[0] <= length
    return False


def text_of(argument):
    return argument["text"] * argument["times"] if isinstance(argument, dict) else argument


def fits(argument):
    return len(text_of(argument).encode("utf-16-le")) // 2 <= 65536


# ---------------------------------------------------------------- the clients

class Clients:
    """Runs calls in a client process; a client that dies or does not answer
    in time is counted and replaced, and the next call goes to the new one."""

    def __init__(self):
        self.process = None
        self.killed = []
        self.calls = 0

    def start(self):
        self.process = subprocess.Popen([sys.executable, os.path.abspath(__file__), "--client"],
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                        text=True)

    def call(self, request):
        if self.process is None:
            self.start()
        self.calls += "member" in request
        self.process.stdin.write(json.dumps(request) + "\n")
        self.process.stdin.flush()
        ready, _, _ = select.select([self.process.stdout], [], [], 60)
        line = self.process.stdout.readline() if ready else ""
        if line:
            return json.loads(line)
        self.killed.append(f"{request['where']} {request['interface']}.{request['member']}"
                           f"{tuple(shown_arguments(request['arguments']))}")
        self.process.kill()
        self.process.wait()
        self.process = None
        return {"killed": True}

    def stop(self):
        if self.process is not None:
            self.process.stdin.close()
            self.process.wait()


def memory(pid):
    with open(f"/proc/{pid}/status") as status:
        return next(int(line.split()[1]) * 1024 for line in status if line.startswith("VmRSS:"))


# ------------------------------------------------------------------- the test

CONTAINERS = {"application", "window", "frame", "menu"}
QT_MADE = {"tool tip", "menu", "menu item"}
CHILDREN = {"get_child_count", "get_child_at_index", "get_children"}
# Where an object stands among its siblings, what labels it, and the id Qt
# 6.8 makes of its classes' names: the bench's layout, not the peer's.
STANDING = {"get_parent", "get_index_in_parent", "get_relation_set", "get_accessible_id"}
# Which window is active and which control holds the focus: the session's.
SESSION_STATES = {1, 12}  # ATSPI_STATE_ACTIVE, ATSPI_STATE_FOCUSED
# Qt's words, in the language the bench translates them to.
WORDS = {"get_localized_role_name", "get_action_description", "get_localized_name"}


def shape(value):
    if isinstance(value, bool) or value is None:
        return value
    if isinstance(value, (int, float)):
        return "number"
    if isinstance(value, str):
        return "text"
    if isinstance(value, list):
        return [shape(v) for v in value]
    if isinstance(value, dict):
        return {k: shape(v) for k, v in value.items()}
    return value


def compared(kind, interface, member, answer):
    """What of an answer must be the same on both sides."""
    if "unsent" in answer or "lost" in answer:
        return next(k for k in ("unsent", "lost") if k in answer)
    if "error" in answer:
        return "error"
    value = answer["value"]
    if member in PLACED or (kind in CONTAINERS and member in CHILDREN):
        return "answered"  # what is where, and how many children, are each side's own
    if member == "get_state_set":
        return [s for s in value["states"] if s not in SESSION_STATES]
    if member in STANDING:
        return type(value).__name__
    if member in WORDS:
        return shape(value)
    if kind in QT_MADE and isinstance(value, str):
        return shape(value)  # Qt's own words, which the bench may translate
    if kind == "application" and member in ("get_name", "get_description"):
        return shape(value)
    if interface == "Value" and kind not in ("slider", "gauge"):
        return shape(value)  # libatspi's own uninitialised double, the property being refused
    return value


class Run:
    def __init__(self, bench_pid):
        self.clients = Clients()
        self.bench_pid = bench_pid
        self.differences = []
        self.rows = {}
        self.late = []
        self.slowest = (0.0, None)
        self.sent = {"bench": 0, "peer": 0}
        self.memory = [memory(bench_pid)]
        self.lost = set()

    def answer(self, side, where, interface, member, arguments, text_after):
        request = {"where": where, "interface": interface, "member": member, "arguments": arguments,
                   "text_after": text_after}
        answer = self.clients.call(request)
        if "unsent" not in answer and "killed" not in answer and "lost" not in answer:
            self.sent[side] += 1
        if "lost" in answer:
            self.lost.add(f"{side} {where}")
        if side == "bench" and answer.get("seconds", 0) > self.slowest[0]:
            self.slowest = (answer["seconds"], f"{interface}.{member}{tuple(arguments)!r:.60}")
        if side == "bench" and answer.get("seconds", 0) > LATE:
            self.late.append(f"{interface}.{member}{tuple(arguments)!r:.60}: {answer['seconds']:.2f} s")
        return answer

    def compare(self, kind, bench_where, peer_where, calls, text=None):
        """Each call on the bench's object, then on the peer's (or the
        row it is), and the answers compared. text: the box's text, which
        each change is undone to."""
        answers = []
        for interface, member, arguments in calls:
            what = f"{kind}: {interface}.{member}{tuple(shown_arguments(arguments))}"
            changes = member in CHANGES and text is not None
            bench = self.answer("bench", bench_where, interface, member, arguments, changes)
            row = row_of(kind, interface, member, arguments, None if text is None else len(text))
            if row is not None:
                self.as_row(what, bench, row)
            else:
                peer = self.answer("peer", peer_where, interface, member, arguments, changes)
                answers.append((what, kind, interface, member, bench, peer))
            if changes:
                self.check_box(what, bench, text, row)
                for side, where in (("bench", bench_where), ("peer", peer_where)):
                    self.answer(side, where, "EditableText", "set_text_contents", [text], False)
        return answers

    def as_row(self, what, bench, row):
        """A call on the bench that is a row of the table: it must get the
        row's answer."""
        name, expected = row
        self.rows[name] = self.rows.get(name, 0) + 1
        if not answered_as(bench, expected):
            self.differences.append(f"{what}: the bench answered {strip(bench)}, the row \"{name}\" answers "
                                    f"{expected}")

    def check_box(self, what, bench, text, row):
        after = bench.get("text_after")
        if "error" in bench or bench.get("value") is False:
            if after != text:
                self.differences.append(f"{what}: refused, and the box holds {after!r:.60}")
        elif isinstance(after, dict) and after.get("characters", 0) > 65536:
            self.differences.append(f"{what}: the box holds {after['characters']} characters")

    def judge(self, answers):
        for what, kind, interface, member, bench, peer in answers:
            for side, answer in (("bench", bench), ("peer", peer)):
                if answer.get("killed"):
                    self.differences.append(f"{what}: the {side}'s client died")
            if bench.get("killed") or peer.get("killed"):
                continue
            if compared(kind, interface, member, bench) != compared(kind, interface, member, peer):
                self.differences.append(f"{what}: the bench {strip(bench)}, the peer {strip(peer)}")
            elif "text_after" in bench and bench["text_after"] != peer.get("text_after"):
                self.differences.append(f"{what}: the bench's box holds {bench['text_after']!r:.60}, "
                                        f"the peer's {peer.get('text_after')!r:.60}")
        self.memory.append(memory(self.bench_pid))


def strip(answer):
    return {k: v for k, v in answer.items() if k not in ("seconds", "text_after")}


def shown_arguments(arguments):
    return [f"{len(text_of(a))} × {a['text']!r}" if isinstance(a, dict) and "text" in a
            else a.get("float") if isinstance(a, dict) and "float" in a else a for a in arguments]


def answered_as(answer, expected):
    if expected == "error":  # which libatspi may turn into nothing
        return "error" in answer or answer.get("value") is None
    if expected == "false":
        return answer.get("value") is False
    if expected == "any":
        return "killed" not in answer
    return "error" not in answer and "killed" not in answer


def every_call():
    calls = []
    for interface, member, types in members():
        sets = argument_sets(types)
        if sets is None:
            sys.exit(f"no arguments for {interface}.{member}{types}: add them to ORDINARY")
        calls += [(interface, member, arguments) for arguments in sets]
    # what changes an object last, and the focus after everything else
    return sorted(calls, key=lambda call: (call[1] in CHANGES, call[1] == "grab_focus"))


def main():
    if sys.argv[1:] == ["--client"]:
        client()
        return
    import pyatspi
    from bench_on_bus import find, find_bench, keys, click, walk, text_of as box_text
    bench_pid = int(os.environ["BENCH_PID"])
    app = find_bench(time.monotonic() + 20)
    window = app.getChildAtIndex(0)
    box = find(app, pyatspi.ROLE_TEXT, "MIN")
    slider = find(app, pyatspi.ROLE_SLIDER, "Pas en ms").queryValue()
    gauge = find(app, pyatspi.ROLE_PROGRESS_BAR, "Jalvo")
    colours = find(app, pyatspi.ROLE_PANEL, "Couleur du Jalvo")
    options = [colours.getChildAtIndex(i) for i in range(colours.childCount)]
    label = next(n for n in walk(app) if n.getRole() == pyatspi.ROLE_LABEL)
    given_max = box_text(find(app, pyatspi.ROLE_TEXT, "MAX"))
    given = {
        "title": window.name,
        "edit": {"name": box.name, "text": box_text(box), "tip": box.description},
        "button": {"name": "Manuel"},
        "group": {"name": colours.name, "tip": colours.description, "options": [o.name for o in options],
                  "checked": next(i for i, o in enumerate(options) if o.getState().contains(pyatspi.STATE_CHECKED))},
        "label": {"text": label.name},
        "slider": {"name": "Pas en ms", "tip": find(app, pyatspi.ROLE_SLIDER, "Pas en ms").description,
                   "minimum": int(slider.minimumValue), "maximum": int(slider.maximumValue),
                   "value": int(slider.currentValue), "step": int(slider.minimumIncrement)},
        "progress": {"name": gauge.name, "value": int(gauge.queryValue().currentValue)},
    }
    peer_process = subprocess.Popen([os.environ["PEER"], json.dumps(given)], stderr=subprocess.DEVNULL,
                                    env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
    run = Run(bench_pid)
    try:
        deadline = time.monotonic() + 20
        while not any(a is not None and a.name == PEER and a.childCount for a in pyatspi.Registry.getDesktop(0)):
            if time.monotonic() > deadline:
                sys.exit("the peer never appeared on the accessibility bus")
            time.sleep(0.1)
        peer_app = next(a for a in pyatspi.Registry.getDesktop(0) if a is not None and a.name == PEER)
        calls = every_call()
        kinds = [("application", None, None), ("window", pyatspi.ROLE_FRAME, window.name),
                 ("gauge", pyatspi.ROLE_PROGRESS_BAR, gauge.name), ("label", pyatspi.ROLE_LABEL, label.name),
                 ("slider", pyatspi.ROLE_SLIDER, "Pas en ms"), ("option button", pyatspi.ROLE_RADIO_BUTTON,
                                                                  options[0].name),
                 ("frame", pyatspi.ROLE_PANEL, colours.name), ("text box", pyatspi.ROLE_TEXT, box.name),
                 ("button", pyatspi.ROLE_PUSH_BUTTON, "Manuel")]
        text = box_text(box)
        for kind, role, name in kinds:
            where = {"role": None if role is None else int(role), "name": name}
            run.judge(run.compare(kind, dict(where, app=BENCH), dict(where, app=PEER), calls,
                                  text if kind == "text box" else None))
        # Qt's own objects, shown one side after the other: a tool tip over
        # the box, then the box's context menu and its first item.
        for scene, show, hide in (
                ("tip", lambda node: (click(node), hover(node)), lambda: hover(None)),
                ("menu", lambda node: (run.clients.call({"listen": True}), click(node), keys("Menu", "Down")),
                 lambda: keys("Escape"))):
            answers = {}
            for side, application in (("bench", app), ("peer", peer_app)):
                show(find(application, pyatspi.ROLE_TEXT, box.name))
                if scene == "tip":
                    if not wait_for_role(pyatspi, application, pyatspi.ROLE_TOOL_TIP):
                        run.differences.append(f"{application.name} never showed a tool tip")
                    shown_objects = [("tool tip", {"role": int(pyatspi.ROLE_TOOL_TIP)})]
                else:  # the item first: the menu is found through it
                    shown_objects = [("menu item", {"focused": True}), ("menu", {"focused": True, "up": 1})]
                for kind, where in shown_objects:
                    where = dict(where, app=BENCH if side == "bench" else PEER, scene=side)
                    answers.setdefault(kind, {})[side] = [
                        run.answer(side, where, *call, False) for call in calls
                        if row_of(kind, *call, None) is None or side == "bench"]
                hide()
            for kind in answers:
                peer_answers = iter(answers[kind]["peer"])
                for call, bench in zip(calls, answers[kind]["bench"]):
                    row = row_of(kind, *call, None)
                    what = f"{kind}: {call[0]}.{call[1]}{tuple(shown_arguments(call[2]))}"
                    if row is not None:
                        run.as_row(what, bench, row)
                    else:
                        run.judge([(what, kind, call[0], call[1], bench, next(peer_answers))])
        if box_text(find(app, pyatspi.ROLE_TEXT, "MAX")) != given_max:
            run.differences.append("MAX changed, which no call edited")
    finally:
        peer_process.terminate()
        peer_process.wait()
        run.clients.stop()
    report(run)


def hover(node):
    if node is None:
        subprocess.run(["xdotool", "mousemove", "--sync", "0", "0"], check=True)
        return
    from bench_on_bus import centre
    x, y = centre(node)
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y + 1)], check=True)
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y)], check=True)


def wait_for_role(pyatspi, application, role):
    from bench_on_bus import walk
    deadline = time.monotonic() + 10
    while time.monotonic() < deadline:
        if any(n.getRole() == role for n in walk(application)):
            return True
        time.sleep(0.1)
    return False


def report(run):
    growth = max(run.memory) - run.memory[0]
    print(f"{run.clients.calls} calls: {run.sent['bench']} on the bench, {run.sent['peer']} on the peer; "
          f"{sum(run.rows.values())} rows of the table; {len(run.clients.killed)} clients killed; "
          f"the slowest on the bench {run.slowest[0] * 1000:.0f} ms ({run.slowest[1]}); "
          f"memory {run.memory[0] >> 20} MiB at the start, {max(run.memory) >> 20} at most")
    for row, count in sorted(run.rows.items()):
        print(f"  row \"{row}\": {count} calls")
    failures = run.differences + [f"late: {late}" for late in run.late]
    failures += [f"no object found: {lost}" for lost in sorted(run.lost)]
    failures += [f"killed its client: {killed}" for killed in run.clients.killed]
    if growth > GROWTH:
        failures.append(f"the bench's memory grew by {growth >> 20} MiB")
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    sys.exit(1 if failures else 0)


main()
