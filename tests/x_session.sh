#!/usr/bin/env bash
# Runs a command on its own X server (Xvfb) in a D-Bus session whose AT-SPI
# bus is up before the command starts: a Qt program started earlier finds no
# bus and never joins it. With --window-manager, openbox manages the screen
# first, so that new windows are mapped and activated as on a desktop.
#   x_session.sh [--window-manager] COMMAND [ARGS...]
set -euo pipefail
manager=no
if [ "${1:-}" = --window-manager ]; then
  manager=yes
  shift
fi

# Xvfb picks a free display itself and writes its number once it takes
# connections ("xvfb-run -a" can race another server for the same number).
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1600x900x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
trap 'kill $xvfb 2>/dev/null; wait $xvfb 2>/dev/null; rm -rf "$work"' EXIT
until [ -s "$work/display" ]; do
  kill -0 $xvfb 2>/dev/null || { echo "x_session: Xvfb did not start" >&2; exit 1; }
  sleep 0.05
done
export DISPLAY=:$(cat "$work/display")

dbus-run-session -- bash -c '
manager=$1
shift
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
for _ in $(seq 200); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
  sleep 0.05
done
managed() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }
if [ "$manager" = yes ]; then
  # Under load openbox sometimes fails to open a display that is up: start it
  # again until it manages the screen.
  for _ in $(seq 20); do
    openbox >/dev/null 2>&1 &
    wm=$!
    for _ in $(seq 100); do
      managed || ! kill -0 $wm 2>/dev/null && break
      sleep 0.05
    done
    managed && break
  done
  managed || { echo "x_session: openbox does not manage the screen" >&2; exit 1; }
fi
"$@"
' x_session "$manager" "$@" 2> >(grep -v "Failed to set fd limit" >&2)
