#!/usr/bin/env bash
# Starts the bench on an X server with a window manager and the AT-SPI bus,
# then sets the step-period slider's value over the bus as an assistive tool
# would.
#   slider_on_bus_test.sh BENCH_BINARY PYTHON
set -euo pipefail
here=$(dirname "$(realpath "$0")")
if [ "${1:-}" != --inside ]; then
  exec "$here/x_session.sh" --window-manager "$0" --inside "$@"
fi
bench=$2 python=$3
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$bench" >/dev/null 2>&1 &
app=$!
status=0
BENCH_PID=$app "$python" "$here/slider_on_bus_test.py" || status=$?
if ! kill $app 2>/dev/null; then
  echo "the bench ended before the test did" >&2
  status=1
fi
wait $app 2>/dev/null || true
exit $status
