#!/usr/bin/env bash
# Starts the bench on an X server with a window manager and the AT-SPI bus,
# then calls every member of every interface its objects name on every
# object, with hostile arguments (atspi_sweep_test.py), and checks that no
# sanitizer spoke meanwhile.
#   atspi_sweep_test.sh BENCH_BINARY PYTHON
set -euo pipefail
here=$(dirname "$(realpath "$0")")
if [ "${1:-}" != --inside ]; then
  exec "$here/x_session.sh" --window-manager "$0" --inside "$@"
fi
bench=$2 python=$3
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$bench" >/dev/null 2>"$errors" &
app=$!
status=0
BENCH_PID=$app "$python" "$here/atspi_sweep_test.py" || status=$?
if ! kill $app 2>/dev/null; then
  echo "the bench ended before the test did:" >&2
  cat "$errors" >&2
  status=1
fi
wait $app 2>/dev/null || true
if grep -q "runtime error\|Sanitizer" "$errors"; then
  echo "a sanitizer report:" >&2
  cat "$errors" >&2
  status=1
fi
exit $status
