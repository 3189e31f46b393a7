#!/usr/bin/env bash
# Starts the bench on an X server with a window manager and the AT-SPI bus,
# then checks what a screen reader reaches.
#   atspi_tree_test.sh BENCH_BINARY PYTHON
set -euo pipefail
bench=$1 python=$2
here=$(dirname "$(realpath "$0")")
exec "$here/x_session.sh" --window-manager bash -c "
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 '$bench' >/dev/null 2>&1 &
app=\$!
status=0
'$python' '$here/atspi_tree_test.py' || status=\$?
kill \$app
exit \$status
"
