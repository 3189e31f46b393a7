#!/usr/bin/env bash
# bench/startup.sh sets the bench beside bench/same_first_frame, its first
# frame drawn by plain Qt controls: the ratio means something only while both
# draw the same pixels. Run inside run_in_x_session.sh --window-manager.
#   same_first_frame_test.sh BENCH SAME_FIRST_FRAME
set -euo pipefail
source "$(dirname "$0")/../scripts/x-session-functions.sh"
work=$(recorded_mktemp -d)
trap 'rm -rf "$work"' EXIT

shot() { # program out.png: its window's first frame, as the X server holds it
  "$1" >/dev/null 2>&1 &
  local pid=$! window
  record_process $pid
  window=$(wait_window $pid "Test Jalvo") || { echo "$1 showed no window" >&2; exit 1; }
  sleep 1 # mapped, then painted
  import -window "$window" "$2"
  kill $pid
  wait $pid 2>/dev/null || true
}

shot "$1" "$work/bench.png"
shot "$2" "$work/same.png"
differ=$(compare -metric AE "$work/bench.png" "$work/same.png" null: 2>&1) || true
echo "pixels that differ: $differ"
[ "$differ" = 0 ] || {
  cp "$work/bench.png" "$work/same.png" "${TMPDIR:-/tmp}/"
  echo "the plain Qt first frame is not the bench's (both in ${TMPDIR:-/tmp})" >&2
  exit 1
}
