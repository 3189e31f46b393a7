"""The prose that quotes the values the product fixes says what the program
that prints them says (design_table.py): the README, the manual page and
docs/robustness.md, for the slider's range, the start-up bounds, where a
sweep starts, the colour options, the window's caption and the longest text
a box holds. Each quote is looked for as it stands, its lines joined; a range
these pages quote elsewhere ("20 to 1000 ms", "20..1000") must be one of
them, so a new quote is checked too.
    design_prose_test.py SOURCE_DIR"""
import os
import re
import sys

from design_table import DESIGN, captions

VALUES = {
    "least": DESIGN["slider1"]["minimum"],
    "most": DESIGN["slider1"]["maximum"],
    "min": DESIGN["startValeurMin"],
    "max": DESIGN["startValeurMax"],
    "sweep": DESIGN["sweepStart"],
    "caption": DESIGN["caption"],
    "options": " / ".join(captions()),
    "man_options": ' ", " '.join(captions()),
    "longest": f"{DESIGN['longestText']:,}",
}

# (page, the quote, with the table's values in braces)
QUOTES = [
    ("README.md", "a manual send of 150 with the start-up range {min}..{max}"),
    ("README.md", "**Départ Auto** starts a sweep from {sweep}, one step per tick; the slider sets the tick period "
                  "({least} to {most} ms)."),
    ("README.md", "- **{options}** recolour the fill."),
    ("README.md", "is taken whole up to {longest} characters or refused whole"),
    ("README.md", "taken whole up to {longest} characters, or refused whole and marked red"),
    ("README.md", "the slider's value inside {least}..{most};"),
    ("packaging/jalvo-bench.1", 'titled "{caption}"'),
    ("packaging/jalvo-bench.1", "starts a sweep from {sweep}, one step per tick; the slider sets the period "
                                "({least} to {most} ms)."),
    ("packaging/jalvo-bench.1", ".BR {man_options}\nrecolour the fill."),
    ("docs/robustness.md", "judged before it enters: taken whole up to {longest} characters, or refused whole"),
    ("docs/robustness.md", "(U+0000, half a character, past {longest})"),
    ("docs/robustness.md", "a number is brought inside {least}..{most};"),
    ("docs/robustness.md", "a number brought inside {least}..{most} (`Slider::takeOutsideValue`)"),
]
# How a range is quoted: "20 to 1000 ms", "20..1000" (not a negative bound's).
RANGES = re.compile(r"\d+ to \d+ ms|(?<![-\d.])\d+\.\.\d+")


def joined(text):
    return " ".join(text.split())


def main():
    source = sys.argv[1]
    failures = []
    pages = {}
    for page, quote in QUOTES:
        if page not in pages:
            with open(os.path.join(source, page), encoding="utf-8") as file:
                pages[page] = (joined(file.read()), [])
        text, spans = pages[page]
        expected = joined(quote.format(**VALUES))
        start = text.find(expected)
        if start < 0:
            failures.append(f"{page} does not say: {expected}")
        while start >= 0:
            spans.append((start, start + len(expected)))
            start = text.find(expected, start + 1)
    for page, (text, spans) in pages.items():
        for found in RANGES.finditer(text):
            if not any(begin <= found.start() and found.end() <= end for begin, end in spans):
                failures.append(f"{page} quotes a range no row here checks: {text[found.start() - 40:found.end()]}")
    for failure in failures:
        print(failure)
    if failures:
        sys.exit(1)
    print(f"{len(QUOTES)} quotes of the design in {len(pages)} pages: as the table says")


main()
