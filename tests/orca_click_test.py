"""What the Orca screen reader says when the operator clicks into each entry
box with the mouse: the box it takes as its focus and the value it reads.
Orca takes the box under the pointer as its focus from the click itself,
without a word, and then reads the line at the caret the click placed.
Orca and speech-dispatcher (into ALSA's null device) run headless, inside the
X session and the accessibility bus of run_in_x_session.sh, beside the bench
that bench_on_bus.sh started."""
import json
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

import pyatspi

from bench_on_bus import centre, click, click_at, find, find_bench, keys, recorded, recorded_temp

# Runs the installed Orca, its debug file line-buffered so that each
# utterance is on disk as Orca logs it. Orca names itself "orca" and will not
# start while another process of that name runs for this user, in whatever
# session (another run of this test): that one check is left out.
ORCA = """
import builtins, json, runpy, sys
log, preferences = sys.argv[1], json.loads(sys.argv[2])  # preferences a user set
opened = builtins.open
def line_buffered(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        kwargs["buffering"] = 1
    return opened(file, mode, *args, **kwargs)
builtins.open = line_buffered
sys.argv = ["/usr/bin/orca", "--debug-file", log] + sys.argv[3:]
main = runpy.run_path("/usr/bin/orca", run_name="orca_launcher")["main"]
import orca.settings  # once Orca's own imports are done
for name, value in preferences.items():
    setattr(orca.settings, name, value)
main.__globals__["otherOrcas"] = lambda: []
sys.exit(main())
"""

# An utterance ends at the quote before its voice, not at an apostrophe.
SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'(?= ?\{| voice=| ?\[|\s*$)", re.S | re.M)


def focus_line(name=r"(.*?)"):
    """Orca's line for a new focus, as Orca 43 writes it ("locusOfFocus ...
    to [push button | Manuel]") and Orca 48 ("locus of focus ... to [button:
    'Manuel']"). Only the name is read: the role's name differs, and the
    bench's names are its own."""
    return re.compile(r"Changing locus ?of ?focus from .*? to \[[^]|:]*(?: \| |: ')" + name + r"'?\]", re.I)


FOCUS = focus_line()


class Orca:
    def __init__(self, work):
        self.work = work
        self.log = os.path.join(work, "orca.log")
        self.processes = []
        self.focus = None
        self.read = 0

    def start(self, *command, **kwargs):
        errors = open(os.path.join(self.work, f"stderr-{len(self.processes)}"), "w")
        self.processes.append(recorded(subprocess.Popen(command, stdout=subprocess.DEVNULL,
                                                        stderr=errors, **kwargs)))
        return self.processes[-1]

    def text(self):
        try:
            with open(self.log, encoding="utf-8", errors="replace") as log:
                return log.read()
        except FileNotFoundError:
            return ""

    def wait_for(self, what, pattern, seconds=20):
        deadline = time.monotonic() + seconds
        while time.monotonic() < deadline:
            if re.search(pattern, self.text()):
                return
            time.sleep(0.1)
        last = "".join(self.text().splitlines(keepends=True)[-15:])
        for name in sorted(os.listdir(self.work)):
            if name.startswith("stderr-"):
                with open(os.path.join(self.work, name)) as errors:
                    last += f"\n{name}: " + errors.read()[-1500:]
        sys.exit(f"Orca never logged {what}; the end of its log:\n{last}")

    def settle(self):
        """Waits until Orca has been quiet for 1.2 s (at most 8 s), then
        returns what it said since the last call, and follows its focus."""
        deadline = time.monotonic() + 8
        size, quiet = len(self.text()), time.monotonic()
        while time.monotonic() < deadline and time.monotonic() - quiet < 1.2:
            time.sleep(0.1)
            if len(self.text()) != size:
                size, quiet = len(self.text()), time.monotonic()
        chunk = self.text()[self.read:]
        self.read += len(chunk)
        for name in FOCUS.findall(chunk):
            self.focus = name
        return [s.replace("\n", " ").strip() for s in SPEECH.findall(chunk)]

    def stop(self):
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(timeout=8)
            except subprocess.TimeoutExpired:
                process.kill()  # speech-dispatcher can hang on its audio
                process.wait()


def speech_dispatcher(orca, work, env):
    conf = os.path.join(work, "speechd")
    shutil.copytree("/etc/speech-dispatcher", conf)
    with open(os.path.join(conf, "speechd.conf"), "a") as settings:
        settings.write('\nAudioOutputMethod "alsa"\nAudioALSADevice "null"\n'
                       'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                       "DefaultModule espeak-ng\n")
    socket = os.path.join(work, "speechd.sock")
    orca.start("speech-dispatcher", "-s", "-t", "0", "-C", conf, "-L", work, "-S", socket, env=env)
    for _ in range(100):
        if os.path.exists(socket):
            break
        time.sleep(0.05)
    env["SPEECHD_ADDRESS"] = "unix_socket:" + socket


def hover_at(x, y):
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y + 1)], check=True)
    subprocess.run(["xdotool", "mousemove", "--sync", str(x), str(y)], check=True)


def main():
    work = recorded_temp(tempfile.mkdtemp(prefix="orca-click."))
    env = dict(os.environ, HOME=work, XDG_RUNTIME_DIR=work, LANG="C.UTF-8", LC_ALL="C.UTF-8")
    os.chmod(work, 0o700)
    orca = Orca(work)
    failures = []
    try:
        speech_dispatcher(orca, work, env)

        def start_orca(**preferences):
            # a log and preferences of its own: Orca saves its defaults at its first start
            run = len(orca.processes)
            orca.log, orca.read = os.path.join(work, f"orca-{run}.log"), 0
            process = orca.start(sys.executable, "-c", ORCA, orca.log, json.dumps(preferences),
                                 "-u", os.path.join(work, f"prefs-{run}"), env=env)
            # Orca's start, its Python and speech-dispatcher's, takes over 20 s on a loaded machine.
            orca.wait_for("that it started", r"SPEECH OUTPUT: 'Screen reader on\.'", seconds=60)
            orca.settle()
            return process

        screen_reader = start_orca()
        app = find_bench(time.monotonic() + 20)
        orca.wait_for("the bench's focus", focus_line(re.escape("Départ Auto")))
        orca.settle()

        def click_box(name, where):
            extents = find(app, pyatspi.ROLE_TEXT, name).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
            x = extents.x + 3 if where == "before" else extents.x + extents.width - 4
            click_at(x, extents.y + extents.height // 2)

        # Each step: what it does, then the box Orca must hold as its focus
        # and the value it must say (None: only silence about a lost
        # selection is asked for), and whether Orca may speak of the
        # selection a box lost before.
        steps = [
            ("click after MIN's text", lambda: click_box("MIN", "after"), ("MIN", "300"), False),
            ("click before MAX's text, on its caret", lambda: click_box("MAX", "before"), ("MAX", "100"), False),
            ("Tab to GO", lambda: keys("Tab"), None, False),
            ("click after MIN's text again", lambda: click_box("MIN", "after"), ("MIN", "300"), False),
            ("Tab to MAX, which selects its text", lambda: keys("Tab"), None, False),
            # Known: on a caret in the box clicked, Orca 43 looks again at the
            # selection it saw in the box of the caret before (MAX's, which
            # went untold) and says "Text unselected." before the value.
            ("click MIN, leaving MAX's selection", lambda: click_box("MIN", "after"), ("MIN", "300"), True),
            ("click Manuel", lambda: click(find(app, pyatspi.ROLE_PUSH_BUTTON, "Manuel")), None, False),
            ("click before Valeur's text", lambda: click_box("Valeur", "before"), ("Valeur", "0"), False),
        ]
        for what, act, heard, stale_selection in steps:
            act()
            said = orca.settle()
            print(f"{what} @ {orca.focus}: {' // '.join(said) or '(silence)'}")
            if not stale_selection and any("unselected" in s for s in said):
                failures.append(f"{what}: Orca spoke of a lost selection: {said}")
            if heard is None:
                continue
            name, value = heard
            if orca.focus != name:
                failures.append(f"{what}: Orca's focus is {orca.focus!r}, not the text box {name}")
            if value not in [s.rstrip(".") for s in said]:
                failures.append(f"{what}: Orca did not say the value {value}: {said}")
        # The first item of a box's context menu that the Down key reaches,
        # an object Qt makes: Orca takes it as its focus and says its name.
        click_box("MIN", "after")
        orca.settle()
        keys("Menu")
        keys("Down")
        said = orca.settle()
        print(f"Menu in MIN, then Down @ {orca.focus}: {' // '.join(said) or '(silence)'}")
        if not orca.focus or orca.focus not in [s.rstrip(".") for s in said]:
            failures.append(f"the context menu: Orca's focus is {orca.focus!r}, and it said {said}")
        keys("Escape")
        orca.settle()

        # A tool tip, which Orca presents with the object under the mouse
        # once a user turned on "Speak object under mouse" and "Present
        # tooltips" (Qt tells a tip's name, not that it shows).
        screen_reader.terminate()
        screen_reader.wait()
        orca.settle()
        start_orca(enableMouseReview=True, presentToolTips=True)
        click_box("MIN", "after")  # the window Orca reviews is the active one
        orca.settle()
        hover_at(*centre(find(app, pyatspi.ROLE_PUSH_BUTTON, "Départ Auto")))
        tip = find(app, pyatspi.ROLE_PUSH_BUTTON, "Départ Auto").description
        said = orca.settle()
        print(f"hover Départ Auto: {' // '.join(said) or '(silence)'}")
        if tip not in [s.rstrip(".") for s in said]:
            failures.append(f"the tool tip {tip!r}: Orca said {said}")
    finally:
        orca.stop()
        shutil.rmtree(work, ignore_errors=True)
    for failure in failures:
        print("FAIL:", failure, file=sys.stderr)
    sys.exit(1 if failures else 0)


main()
