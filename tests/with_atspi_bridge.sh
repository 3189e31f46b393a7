#!/usr/bin/env bash
# Runs a QtTest program on a real X server (Xvfb with openbox) inside a D-Bus
# session with the AT-SPI bus up, so that Qt's accessibility bridge is active
# and widgets send the events a screen reader would get. The offscreen
# platform has no bridge: there, Qt sends no accessibility events at all.
#   with_atspi_bridge.sh TEST_PROGRAM [ARGS...]
set -euo pipefail
exec "$(dirname "$0")/run_in_x_session.sh" --window-manager \
  env QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
