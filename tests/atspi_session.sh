#!/usr/bin/env bash
# Runs a command in a D-Bus session whose AT-SPI bus is up before the command
# starts: a Qt program started earlier finds no bus and never joins it.
#   atspi_session.sh COMMAND [ARGS...]
set -euo pipefail
dbus-run-session -- bash -c '
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
for _ in $(seq 200); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
  sleep 0.05
done
"$@"
' atspi_session "$@" 2> >(grep -v "Failed to set fd limit" >&2)
