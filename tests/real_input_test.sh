#!/usr/bin/env bash
# The bench on a real X server with no window manager, so its window is never
# activated nor given the focus, and a keyboard with dead keys ("us intl"):
# start-up, then typing through X's real key events and Qt's compose input
# method, read back as a screen reader reads the boxes.
#   real_input_test.sh BENCH_BINARY PYTHON
set -euo pipefail
here=$(dirname "$(realpath "$0")")
# The paths reach the session as arguments, so that any character in them is
# taken as it is.
exec "$here/x_session.sh" bash -c '
bench=$1 python=$2 test=$3
setxkbmap -layout us -variant intl
QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$bench" >/dev/null 2>&1 &
app=$!
status=0
"$python" "$test" || status=$?
kill $app
exit $status
' real_input "$1" "$2" "$here/real_input_test.py"
