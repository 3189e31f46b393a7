#!/usr/bin/env bash
# Text that reaches the bench's boxes from outside its keyboard road, on a real
# X server: a drag from another program and the editable text of assistive
# tools, with the bench started under a scale factor Qt cannot use.
#   outside_text_test.sh BENCH_BINARY PYTHON DRAG_SOURCE
set -euo pipefail
here=$(dirname "$(realpath "$0")")
# The paths reach the session as arguments, so that any character in them is
# taken as it is.
exec "$here/x_session.sh" --window-manager bash -c '
bench=$1 python=$2 source=$3 test=$4
errors=$(mktemp)
QT_SCALE_FACTOR=-1 QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$bench" >/dev/null 2>"$errors" &
app=$!
status=0
BENCH_PID=$app DRAG_SOURCE=$source "$python" "$test" || status=$?
if ! kill $app 2>/dev/null; then
  echo "the bench ended before the test did:" >&2
  cat "$errors" >&2
  status=1
fi
wait $app 2>/dev/null || true
if ! grep -q "QT_SCALE_FACTOR=-1 ignoré" "$errors"; then
  echo "the bench did not say it set QT_SCALE_FACTOR=-1 aside:" >&2
  cat "$errors" >&2
  status=1
fi
rm -f "$errors"
exit $status
' outside_text "$1" "$2" "$3" "$here/outside_text_test.py"
