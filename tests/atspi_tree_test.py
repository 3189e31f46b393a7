"""Checks the bench's controls as a screen reader reaches them over AT-SPI.

Run inside a D-Bus session with the AT-SPI bus up and the bench started with
QT_LINUX_ACCESSIBILITY_ALWAYS_ON (see bench_on_bus.sh)."""
import sys
import time

import pyatspi

from bench_on_bus import find_bench
from design_table import DESIGN, caption, captions


def describe(node):
    entry = {"role": node.getRole(), "name": node.name, "description": node.description,
             "focusable": node.getState().contains(pyatspi.STATE_FOCUSABLE)}
    try:
        value = node.queryValue()
        entry["value"] = (value.currentValue, value.minimumValue, value.maximumValue)
    except NotImplementedError:
        pass
    try:
        text = node.queryText()
        entry["text"] = text.getText(0, -1)
    except NotImplementedError:
        pass
    return entry


def flatten(node):
    yield describe(node)
    for i in range(node.childCount):
        yield from flatten(node.getChildAtIndex(i))


# Every option of the design's table, the names of the controls with a
# caption, and the values start-up sets, as the table gives them.
EXPECTED = [
    {"role": pyatspi.ROLE_FRAME, "name": DESIGN["caption"]},
    {"role": pyatspi.ROLE_PROGRESS_BAR, "name": "Jalvo", "value": (0.0, 0.0, 100.0)},
    {"role": pyatspi.ROLE_LABEL, "name": caption("BarrePourCent")},
    {"role": pyatspi.ROLE_PUSH_BUTTON, "name": "Départ Auto", "description": "Lacement d'un balayage automatique"},
    {"role": pyatspi.ROLE_PUSH_BUTTON, "name": "Manuel"},
    {"role": pyatspi.ROLE_TEXT, "name": "Valeur", "description": "Valeur a afficher dans le Jalvo", "text": "0"},
    {"role": pyatspi.ROLE_PUSH_BUTTON, "name": "Go Jallvo", "description": "Envoi de la valeur au Jalvo"},
    {"role": pyatspi.ROLE_NOTIFICATION, "name": caption("VisuErreur")},
    {"role": pyatspi.ROLE_SLIDER, "name": "Pas en ms", "description": "Pas en ms  en automatique",
     "value": (float(DESIGN["startPeriod"]), float(DESIGN["slider1"]["minimum"]), float(DESIGN["slider1"]["maximum"]))},
    {"role": pyatspi.ROLE_PANEL, "name": "Min Max de l'entrée", "description": "Modification des MIN et Max d'entrée"},
    {"role": pyatspi.ROLE_TEXT, "name": "MAX", "description": "Valeur MAX de l'entrée",
     "text": str(DESIGN["startValeurMax"])},
    {"role": pyatspi.ROLE_TEXT, "name": "MIN", "description": "Valeur MIN de l'entrée",
     "text": str(DESIGN["startValeurMin"])},
    {"role": pyatspi.ROLE_PUSH_BUTTON, "name": "GO", "description": "Prendre en compte les nouvelles limites"},
    {"role": pyatspi.ROLE_PANEL, "name": "Couleur du Jalvo", "description": "Choix de la couleur"},
] + [{"role": pyatspi.ROLE_RADIO_BUTTON, "name": name} for name in captions()]


def main():
    bench = find_bench(time.monotonic() + 20)
    deadline = time.monotonic() + 10
    while True:
        nodes = list(flatten(bench))
        missing = [e for e in EXPECTED if not any(all(n.get(k) == v for k, v in e.items()) for n in nodes)]
        if not missing or time.monotonic() > deadline:
            break
        time.sleep(0.2)  # the boxes are filled when the window is first activated
    for entry in missing:
        print("not reachable:", entry)
    if missing:
        for node in nodes:
            print("  found:", node)
        sys.exit(1)
    check_names(nodes)
    check_options(nodes)
    print(f"{len(EXPECTED)} controls reachable over AT-SPI")


def check_options(nodes):
    """The colour options are the design table's, in its order, and no more."""
    options = [n["name"] for n in nodes if n["role"] == pyatspi.ROLE_RADIO_BUTTON]
    if options != captions():
        sys.exit(f"the colour options on the bus: {options}, the design's: {captions()}")


def check_names(nodes):
    """Every control that can take the focus has a name, and no two named
    objects share one, so an operator can tell each control by its name."""
    nameless = [n for n in nodes if n["focusable"] and not n["name"]]
    names = [n["name"] for n in nodes if n["name"]]
    shared = sorted({name for name in names if names.count(name) > 1})
    for node in nameless:
        print("focusable without a name:", node)
    for name in shared:
        print("name shared by several objects:", name)
    if nameless or shared:
        sys.exit(1)


main()
