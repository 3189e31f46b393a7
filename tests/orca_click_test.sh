#!/usr/bin/env bash
# What the Orca screen reader says when the operator clicks into the entry
# boxes, on a real X server with a window manager and the AT-SPI bus.
#   orca_click_test.sh BENCH_BINARY PYTHON
set -euo pipefail
here=$(dirname "$(realpath "$0")")
exec "$here/run_in_x_session.sh" --window-manager "$2" "$here/orca_click_test.py" "$1"
