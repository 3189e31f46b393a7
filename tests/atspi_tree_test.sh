#!/usr/bin/env bash
# Starts the bench on an X server with a window manager and the AT-SPI bus,
# then checks what a screen reader reaches.
#   atspi_tree_test.sh BENCH_BINARY PYTHON
set -euo pipefail
here=$(dirname "$(realpath "$0")")
# The paths reach the session as arguments, so that any character in them is
# taken as it is.
exec "$here/x_session.sh" --window-manager bash -c '
bench=$1 python=$2 test=$3
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$bench" >/dev/null 2>&1 &
app=$!
status=0
"$python" "$test" || status=$?
kill $app
exit $status
' atspi_tree "$1" "$2" "$here/atspi_tree_test.py"
