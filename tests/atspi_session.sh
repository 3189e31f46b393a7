#!/usr/bin/env bash
# Runs a command in a D-Bus session whose AT-SPI bus is up before the command
# starts: a Qt program started earlier finds no bus and never joins it. The
# bus launcher is ended by its PID once the command is done (its own bus
# ends with it), then the session.
#   atspi_session.sh COMMAND [ARGS...]
set -euo pipefail
records=$(dirname "$(realpath "$0")")/../scripts/test-records.sh
status=0
{
  dbus-run-session -- bash -c '
source "$1"
shift
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
launcher=$!
record_process $launcher
trap "kill $launcher 2>/dev/null; wait $launcher" EXIT
for _ in $(seq 200); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
  sleep 0.05
done
"$@"
' atspi_session "$records" "$@" || status=$?
} 2> >(grep -v "Failed to set fd limit" >&2)
# The filter of its messages (which fails when it had none to pass on) ends
# once the session's last process has gone.
wait $! || true
exit $status
