#!/usr/bin/env bash
# Starts an X server with a window manager, a D-Bus session with the AT-SPI
# bus, and the bench, then checks what a screen reader reaches.
#   atspi_tree_test.sh BENCH_BINARY PYTHON
set -euo pipefail
bench=$1 python=$2
here=$(dirname "$(realpath "$0")")
exec xvfb-run -a dbus-run-session -- bash -c "
/usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
openbox >/dev/null 2>&1 &
# Only a window mapped under a running window manager gets activated.
until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do sleep 0.05; done
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 '$bench' >/dev/null 2>&1 &
app=\$!
status=0
'$python' '$here/atspi_tree_test.py' || status=\$?
kill \$app
exit \$status
" 2> >(grep -v 'Failed to set fd limit' >&2)
