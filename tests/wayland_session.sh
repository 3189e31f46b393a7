#!/usr/bin/env bash
# Runs a command under weston's headless compositor at an output scale, in a
# D-Bus session whose AT-SPI bus is up (atspi_session.sh). The compositor
# renders with pixman, so that its screenshots hold the windows, and runs with
# its debug protocols, without which weston 10 refuses weston-screenshooter.
#   wayland_session.sh SCALE COMMAND [ARGS...]
set -euo pipefail
scale=$1
shift
here=$(dirname "$(realpath "$0")")
source "$here/../scripts/test-records.sh"

# A runtime directory of the session's own (mktemp makes it private, as
# Wayland asks): the socket is found there, and no desktop's compositor is
# reached.
runtime=$(recorded_mktemp -d)
export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=jalvo-test
unset DISPLAY
weston --backend=headless-backend.so --use-pixman --width=1600 --height=600 --scale="$scale" \
  --shell=desktop-shell.so --socket="$WAYLAND_DISPLAY" --idle-time=0 --no-config --debug \
  --log="$runtime/weston.log" 2>/dev/null &
compositor=$!
record_process $compositor
trap 'kill $compositor 2>/dev/null; wait $compositor 2>/dev/null; rm -rf "$runtime"' EXIT
until [ -S "$runtime/$WAYLAND_DISPLAY" ]; do
  kill -0 $compositor 2>/dev/null || { echo "wayland_session: weston did not start:" >&2; cat "$runtime/weston.log" >&2; exit 1; }
  sleep 0.05
done
"$here/atspi_session.sh" "$@"
