#!/usr/bin/env bash
# Runs a command on its own X server (Xvfb) in a D-Bus session whose AT-SPI
# bus is up before the command starts: a Qt program started earlier finds no
# bus and never joins it. With --window-manager, openbox manages the screen
# first, so that new windows are mapped and activated as on a desktop.
#   x_session.sh [--window-manager] COMMAND [ARGS...]
set -euo pipefail
source "$(dirname "$0")/../scripts/x-session.sh"
if [ "${1:-}" = --window-manager ]; then
  shift
  x_session_start --window-manager
else
  x_session_start
fi

dbus-run-session -- bash -c '
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
for _ in $(seq 200); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
  sleep 0.05
done
"$@"
' x_session "$@" 2> >(grep -v "Failed to set fd limit" >&2)
