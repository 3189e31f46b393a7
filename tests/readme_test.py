"""What the README and the pages of docs/ show a newcomer, walked before a
newcomer does: every path they name in code exists in the sources or in the
build, every `make` target they name is one of the Makefile's, every script
of scripts/ or bench/ they name is run by a test, by `make test` or by CI
(`.ci/run`), every link between them leads to a file, each page is linked
from the README, each figure of the README's table is one of
docs/benchmarks.md's tables, each first-run figure is one docs/development.md
quotes fresh-root.sh printing, and no page holds a count of the tests, a
commit or a package mirror's address.
    readme_test.py SOURCE_DIR BUILD_DIR
"""
import os
import re
import subprocess
import sys

source, build = sys.argv[1], sys.argv[2]
pages = ["README.md"] + sorted(
    os.path.join("docs", name) for name in os.listdir(os.path.join(source, "docs")) if name.endswith(".md")
)
texts = {page: open(os.path.join(source, page), encoding="utf-8").read() for page in pages}
readme = texts["README.md"]
# What the tests run: their CMake list and the test scripts it starts, and
# the Windows suites and checks of scripts/windows/, and CI's script, less
# their comments, and the commands `make test` runs around them (a dry run).
test_folders = [os.path.join(source, "tests"), os.path.join(source, "scripts", "windows")]
tests = "".join(
    line
    for folder in test_folders
    for name in sorted(os.listdir(folder))
    if name != os.path.basename(__file__) and name.endswith((".txt", ".sh", ".py", ".cmake"))
    for line in open(os.path.join(folder, name), encoding="utf-8")
    if not line.lstrip().startswith("#")
)
tests += "".join(line for line in open(os.path.join(source, ".ci", "run"), encoding="utf-8") if not line.startswith("#"))
tests += subprocess.run(["make", "-s", "-n", "-C", source, "test"], capture_output=True, text=True, check=True).stdout
top_level = {name for name in os.listdir(source) if not name.startswith("build")}
failures = []

# The code of each page: indented blocks, a block's lines in order (a "cd"
# moves the ones after it), and inline code, each from the top folder.
commands = []
for text in texts.values():
    blocks = re.findall(r"(?:^(?: {4}).*\n?)+", text, re.M)
    commands += [[line.strip() for line in block.splitlines()] for block in blocks if not block.lstrip().startswith("-")]
    commands += [[span] for span in re.findall(r"`([^`\n]+)`", text)]


# `make run`'s folder holds the same program as this build, without the tests.
run_build = re.search(r"^RUN_BUILD=(.+)$", open(os.path.join(source, "scripts", "bench-path.env")).read(), re.M)[1]


def check_path(word, folder):
    """A word that starts in a folder of the sources, in build/ or in `make
    run`'s folder must exist; the other builds (build-sanitize/...) are not
    this one."""
    path = os.path.normpath(os.path.join(folder, word))
    first = path.split(os.sep)[0]
    if first in ("build", run_build):
        if not os.path.exists(os.path.join(build, os.path.relpath(path, first))):
            failures.append(f"'{word}': no {path} in the build")
    elif first in top_level:
        in_build = os.path.exists(os.path.join(build, path))
        if not os.path.exists(os.path.join(source, path)) and not in_build:
            failures.append(f"'{word}': no {path} in the sources")


for lines in commands:
    folder = "."
    for line in lines:
        words = line.split("#")[0].split()
        for i, word in enumerate(words):
            word = word.strip("[]").rstrip(",;:.")
            if word == "make" and i + 1 < len(words) and re.fullmatch(r"[a-z][a-z-]*", words[i + 1]):
                target = words[i + 1]
                dry = subprocess.run(["make", "-s", "-n", "-C", source, target], capture_output=True, text=True)
                if dry.returncode != 0:
                    failures.append(f"'make {target}': {dry.stderr.strip()}")
            if "/" in word and not word.startswith(("/", "~", "$")) and "=" not in word:
                check_path(word, folder)
            # A script may be run by its folder's variable ("$windows/test.sh").
            run = word in tests or "/" + os.path.basename(word) in tests
            if re.fullmatch(r"(scripts|bench)/[\w./-]+\.sh", word) and not run:
                failures.append(f"'{word}' is named in the README or docs/ but run by no test")
        if words[:1] == ["cd"] and len(words) > 1:
            folder = os.path.normpath(os.path.join(folder, words[1]))

# Links and pictures, from the page's own folder; each page is the README's
# or linked from it.
for page, text in texts.items():
    for target in re.findall(r"\]\(([^)\s]+)\)", text):
        if not re.match(r"[a-z]+:", target):
            path = os.path.normpath(os.path.join(os.path.dirname(page), target.split("#")[0]))
            if not os.path.exists(os.path.join(source, path)):
                failures.append(f"{page}: the link '{target}' leads to no file")
linked = {os.path.normpath(target) for target in re.findall(r"\]\(([^)\s#]+)", readme)}
failures += [f"{page} is not linked from the README" for page in pages[1:] if page not in linked]

# The README's figures are copies of the benchmarks' own tables.
if "\n## Figures\n" not in readme:
    failures.append("the README has no Figures section")
figures = readme.split("\n## Figures\n", 1)[-1].split("\n## ", 1)[0]
table_rows = "\n".join(line for line in texts.get("docs/benchmarks.md", "").splitlines() if line.startswith("|"))
measured = set(re.findall(r"\d+\.\d+", table_rows))
for row in (line for line in figures.splitlines() if line.startswith("|")):
    for figure in re.findall(r"\d+\.\d+", row):
        if figure not in measured:
            failures.append(f"the README's figure {figure} is in no table of docs/benchmarks.md")

# The first-run tables of the README ("the first time" in their first
# cell, a release in each other column's head) copy what
# scripts/fresh-root.sh printed for that release, as docs/development.md
# quotes it: each time, number of packages and size is in a line of that
# output, which follows the command that names the release.
releases = {"Debian 12": "bookworm", "Debian 13": "trixie"}


def seconds(minutes, secs):
    return int(minutes or 0) * 60 + int(secs)


printed = {}
release = None
for line in texts.get("docs/development.md", "").splitlines():
    if not line.startswith("    "):
        continue
    named = re.search(r"fresh-root\.sh (\w+) ", line)
    release = named[1] if named else release
    if line.startswith("    fresh-root: ") and release:
        kinds = printed.setdefault(release, {"time": set(), "packages": set(), "size": set()})
        kinds["time"] |= {seconds(*m) for m in re.findall(r"(\d+) min (\d+) s\b", line)}
        kinds["packages"] |= {int(n) for n in re.findall(r"(\d+) packages installed", line)}
        kinds["size"] |= {int(a or b) for a, b in re.findall(r"\((\d+) MiB\)|: (\d+)M$", line)}
for table in re.findall(r"(?:^\|.*\n?)+", readme, re.M):
    rows = [[cell.strip() for cell in row.strip().strip("|").split("|")] for row in table.splitlines()]
    if "the first time" not in rows[0][0]:
        continue
    for row in rows[2:]:
        for head, cell in zip(rows[0][1:], row[1:]):
            measured = printed.get(releases.get(head), {})
            shown = {
                "time": [seconds(*m) for m in re.findall(r"(?:(\d+) min )?(\d+) s\b", cell)],
                "packages": [int(n) for n in re.findall(r"(\d+) (?:more )?packages", cell)],
                "size": [int(n) for n in re.findall(r"(\d+) MiB", cell)],
            }
            for kind, values in shown.items():
                for value in values:
                    if value not in measured.get(kind, ()):
                        failures.append(f"the README's first-run figure for {head}, '{cell}': {value} is no {kind}"
                                        " docs/development.md quotes fresh-root.sh printing there")

# What the next change makes wrong is not written: no count of the tests
# (ctest's "out of N"), no commit, no package mirror's address (those of
# this machine's apt sources, read here so that none is written in the
# project).
hosts = set()
parts = "/etc/apt/sources.list.d"
for sources in ["/etc/apt/sources.list"] + [
    os.path.join(parts, name) for name in (sorted(os.listdir(parts)) if os.path.isdir(parts) else [])
]:
    if os.path.isfile(sources):
        hosts |= set(re.findall(r"[a-z]+://([^/\s]+)", open(sources, encoding="utf-8", errors="replace").read()))


def is_commit(word):
    return len(word) == 40 or subprocess.run(
        ["git", "-C", source, "rev-parse", "--verify", "--quiet", word + "^{commit}"], capture_output=True
    ).returncode == 0


for page, text in texts.items():
    for count in re.findall(r"\b\d+ tests\b|\bout of \d+", text):
        failures.append(f"{page}: '{count}', a count of tests, which the next test makes wrong")
    for host in sorted(hosts):
        if host in text:
            failures.append(f"{page} names the package mirror or registry {host}")
    for word in set(re.findall(r"\b[0-9a-f]{7,40}\b", text)):
        if re.search(r"[0-9]", word) and re.search(r"[a-f]", word) and is_commit(word):
            failures.append(f"{page} names the commit {word}")

for failure in dict.fromkeys(failures):
    print("FAIL:", failure)
sys.exit(1 if failures else 0)
