#!/usr/bin/env bash
# Runs a QtTest program on a real X server (Xvfb with openbox) inside a D-Bus
# session with the AT-SPI bus up, so that Qt's accessibility bridge is active
# and widgets send the events a screen reader would get. The offscreen
# platform has no bridge: there, Qt sends no accessibility events at all.
#   with_atspi_bridge.sh TEST_PROGRAM [ARGS...]
set -euo pipefail
exec xvfb-run -a dbus-run-session -- bash -c '
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
openbox >/dev/null 2>&1 &
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do sleep 0.05; done
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$@"
' with_atspi_bridge "$@" 2> >(grep -v "Failed to set fd limit" >&2)
