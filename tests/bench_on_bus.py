"""The bench as a screen reader finds it on the AT-SPI bus."""
import sys
import time

import pyatspi


def find_bench(deadline):
    """The bench's application object, once it shows its controls."""
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "jalvo-bench" and app.childCount > 0:
                return app
        time.sleep(0.1)
    sys.exit("jalvo-bench never appeared on the accessibility bus")
