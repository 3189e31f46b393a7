#!/usr/bin/env bash
# Starts weston's headless compositor at an output scale, then the bench on
# Qt's Wayland platform in a D-Bus session whose AT-SPI bus is up, and drives
# it over AT-SPI (wayland_test.py). The compositor renders with pixman, so
# that its screenshots hold the window, and runs with its debug protocols,
# without which weston 10 refuses weston-screenshooter.
#   wayland_test.sh BENCH_BINARY PYTHON SCALE SHOTS_PREFIX
set -euo pipefail
bench=$1 python=$2 scale=$3 shots=$4
here=$(dirname "$(realpath "$0")")

# A runtime directory of the test's own (mktemp makes it private, as Wayland
# asks): the socket is found there, and no desktop's compositor is reached.
runtime=$(mktemp -d)
export XDG_RUNTIME_DIR=$runtime WAYLAND_DISPLAY=jalvo-test
unset DISPLAY
weston --backend=headless-backend.so --use-pixman --width=1600 --height=600 --scale="$scale" \
  --shell=desktop-shell.so --socket="$WAYLAND_DISPLAY" --idle-time=0 --no-config --debug \
  --log="$runtime/weston.log" 2>/dev/null &
compositor=$!
trap 'kill $compositor 2>/dev/null; wait $compositor 2>/dev/null; rm -rf "$runtime"' EXIT
until [ -S "$runtime/$WAYLAND_DISPLAY" ]; do
  kill -0 $compositor 2>/dev/null || { echo "wayland_test: weston did not start:" >&2; cat "$runtime/weston.log" >&2; exit 1; }
  sleep 0.05
done

# In a D-Bus session of its own, with the AT-SPI bus up (atspi_session.sh).
"$here/atspi_session.sh" bash -c '
bench=$1 python=$2 here=$3 scale=$4 shots=$5
QT_QPA_PLATFORM=wayland QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$bench" >/dev/null 2>"$XDG_RUNTIME_DIR/bench.log" &
app=$!
status=0
BENCH_PID=$app "$python" "$here/wayland_test.py" "$scale" "$shots" || status=$?
if ! kill $app 2>/dev/null; then
  echo "wayland_test: the bench ended before the test did:" >&2
  cat "$XDG_RUNTIME_DIR/bench.log" >&2
  status=1
fi
wait $app 2>/dev/null || true
exit $status
' wayland_test "$bench" "$python" "$here" "$scale" "$shots"
