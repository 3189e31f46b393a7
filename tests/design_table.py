"""The values the product fixes, as the design_table program of the build
prints them (tests/design_table.cpp; its path in DESIGN_TABLE): the window's
design table, where every sweep starts, the longest text a box holds. The
tests in Python take them from here, never from a copy of their own."""
import json
import os
import subprocess

DESIGN = json.loads(subprocess.run([os.environ["DESIGN_TABLE"]], check=True, capture_output=True, text=True).stdout)


def twips(control):
    """A control's (left, top, width, height) in twips of its container."""
    return tuple(DESIGN["controls"][control]["twips"])


def caption(control):
    """The caption a control shows when the window opens."""
    return DESIGN["controls"][control]["caption"]


def captions():
    """The colour options' captions, Couleur(0) first."""
    return [option["caption"] for option in DESIGN["couleurs"]]
