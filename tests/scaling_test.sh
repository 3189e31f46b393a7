#!/usr/bin/env bash
# The window under each scale or dpi setting of the environment, and under
# the X resource Xft.dpi (set with xrdb, as desktop settings daemons set
# it), on a real X server with a window manager (started by
# run_in_x_session.sh): a setting the
# bench sets aside leaves the window at the screen's own scale (1238 x 227
# on Xvfb), a usable one scales it, and either way the window is drawn.
#   scaling_test.sh BENCH_BINARY
set -uo pipefail
source "$(dirname "$0")/../scripts/test-records.sh"
bench=$1
status=0
errors=$(recorded_mktemp)
trap 'rm -f "$errors"' EXIT

# Setting, then the scale the window is expected at.
rows=(
  "QT_SCALE_FACTOR=1000 1"
  "QT_SCALE_FACTOR=0.001 1"
  "QT_SCALE_FACTOR=1e-300 1"
  "QT_SCALE_FACTOR=-1 1"
  "QT_SCREEN_SCALE_FACTORS=inf 1"
  "QT_SCREEN_SCALE_FACTORS=0.001 1"
  "QT_FONT_DPI=1 1"
  "QT_FONT_DPI=100000 1"
  "QT_SCALE_FACTOR=1.25 1.25"
  "QT_SCREEN_SCALE_FACTORS=1.25 1.25"
  "QT_FONT_DPI=120 1.25"
  "Xft.dpi=1 1"
  "Xft.dpi=700 1"
  "Xft.dpi=144 1.5"
)

# The X window of a PID once it is mapped, or nothing.
window_of() {
  for _ in $(seq 200); do
    window=$(xdotool search --onlyvisible --pid "$1" --name "Test Jalvo" 2>/dev/null | head -n 1)
    [ -n "$window" ] && { echo "$window"; return; }
    kill -0 "$1" 2>/dev/null || return
    sleep 0.05
  done
}

# Distinct colours in the window: a window left grey has one or two, the
# bench's controls and their captions some hundreds.
colours_of() { import -window "$1" png:- 2>/dev/null | convert png:- -format %k info: 2>/dev/null; }

for row in "${rows[@]}"; do
  read -r setting scale <<<"$row"
  environment=$setting
  if [ "${setting%%=*}" = Xft.dpi ]; then
    echo "Xft.dpi: ${setting#*=}" | xrdb -merge
    environment=XFT_DPI_FROM_XRDB=1
  fi
  env "$environment" "$bench" >/dev/null 2>"$errors" &
  pid=$!
  record_process $pid
  window=$(window_of $pid)
  if [ -z "$window" ]; then
    echo "$setting: no window mapped" >&2
    status=1
    kill $pid 2>/dev/null
    wait $pid 2>/dev/null
    continue
  fi
  eval "$(xdotool getwindowgeometry --shell "$window")"
  expected_width=$(awk -v s="$scale" 'BEGIN { printf "%d", 1238 * s + 0.5 }')
  expected_height=$(awk -v s="$scale" 'BEGIN { printf "%d", 227 * s + 0.5 }')
  if [ $((WIDTH - expected_width)) -lt -1 ] || [ $((WIDTH - expected_width)) -gt 1 ] ||
    [ $((HEIGHT - expected_height)) -lt -1 ] || [ $((HEIGHT - expected_height)) -gt 1 ]; then
    echo "$setting: the window is ${WIDTH}x$HEIGHT, expected ${expected_width}x$expected_height" >&2
    status=1
  fi
  colours=0
  for _ in $(seq 50); do
    colours=$(colours_of "$window")
    [ "${colours:-0}" -gt 50 ] && break
    sleep 0.1
  done
  if [ "${colours:-0}" -le 50 ]; then
    echo "$setting: the window is not drawn ($colours colours)" >&2
    status=1
  fi
  if ! kill $pid 2>/dev/null; then
    echo "$setting: the bench ended by itself" >&2
    status=1
  fi
  wait $pid 2>/dev/null
  xrdb -remove
  if [ "$scale" = 1 ] && ! grep -q "^jalvo-bench : ${setting%%=*}=.* ignoré" "$errors"; then
    echo "$setting: the bench did not say it set the setting aside" >&2
    status=1
  fi
  if grep -q "runtime error\|Sanitizer" "$errors"; then
    echo "$setting: a sanitizer report:" >&2
    cat "$errors" >&2
    status=1
  fi
done
[ $status -eq 0 ] && echo "${#rows[@]} settings and resources: the window keeps a usable size and is drawn"
exit $status
