#!/usr/bin/env bash
# The window under each scale or dpi setting of the environment, and under
# each form of the X resource Xft.dpi (loaded with xrdb, as desktop settings
# daemons set it), against what a plain Qt program (PLAIN_QT --dpi)
# concludes under the same setting, its logical dpi times its device pixel
# ratio: inside 96..576 dpi the window is scaled by that dpi, outside it is
# drawn at 96 dpi (1238 x 227) and the bench says it set the setting aside.
# For each setting, one row at least is a value outside the rule that Qt
# still takes: once Qt refuses them all itself, the test fails, and the
# bench's check of that setting can go. On a real X server with a window
# manager (started by run_in_x_session.sh).
#   scaling_test.sh BENCH_BINARY PLAIN_QT
set -uo pipefail
source "$(dirname "$0")/../scripts/test-records.sh"
bench=$1
plain_qt=$2
status=0
declare -A taken # by setting: the rows whose value plain Qt took outside the rule
work=$(recorded_mktemp -d)
trap 'rm -rf "$work"' EXIT

# NAME=VALUE; Xft.dpi=large:VALUE is a resource database of some MB with the
# setting at its end.
rows=(
  QT_SCALE_FACTOR=1000 QT_SCALE_FACTOR=0.001 QT_SCALE_FACTOR=1e-300 QT_SCALE_FACTOR=-1
  QT_SCREEN_SCALE_FACTORS=inf QT_SCREEN_SCALE_FACTORS=0.001
  QT_FONT_DPI=1 QT_FONT_DPI=100000 QT_FONT_DPI=0144 QT_FONT_DPI=0x60
  QT_SCALE_FACTOR=1.25 QT_SCREEN_SCALE_FACTORS=1.25 QT_FONT_DPI=120
  Xft.dpi=96 Xft.dpi=144 Xft.dpi=09 Xft.dpi=0144 Xft.dpi=0700 Xft.dpi=01000 Xft.dpi=1.0 Xft.dpi=8.6
  Xft.dpi=144.0 Xft.dpi=1e2 Xft.dpi=5e2 Xft.dpi=1e9 Xft.dpi=1 Xft.dpi=large:144 Xft.dpi=large:1
)

# Loads the resource database of a row.
load_resources() {
  local value=$1
  : >"$work/resources"
  if [ "${value#large:}" != "$value" ]; then
    value=${value#large:}
    for i in $(seq 60000); do
      printf 'jalvo.filler%d.resource:\tvalue %d %s\n' "$i" "$i" xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
    done >"$work/resources"
  fi
  printf 'Xft.dpi:\t%s\n' "$value" >>"$work/resources"
  xrdb -nocpp -load "$work/resources"
}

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

# The scale the window is expected at, from the dpi plain Qt concluded: 1
# outside the rule.
expected_scale() { awk -v dpi="$1" 'BEGIN { s = dpi / 96; print (s >= 1 - 1e-9 && s <= 6 + 1e-9) ? s : 1 }'; }

for setting in "${rows[@]}"; do
  name=${setting%%=*}
  environment=$setting
  if [ "$name" = Xft.dpi ]; then
    load_resources "${setting#*=}"
    environment=XFT_DPI_FROM_XRDB=1
  fi
  dpi=$(env "$environment" "$plain_qt" --dpi 2>/dev/null | head -n 1)
  if [ -z "$dpi" ]; then
    echo "$setting: plain Qt concluded no dpi" >&2
    status=1
    continue
  fi
  scale=$(expected_scale "$dpi")
  env "$environment" "$bench" >/dev/null 2>"$work/errors" &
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
  echo "$setting: plain Qt $dpi dpi, the bench ${WIDTH}x$HEIGHT"
  # A pixel of rounding at the design's scale, as many device pixels at the
  # window's.
  slack=$(awk -v s="$scale" 'BEGIN { printf "%d", s + 0.999 }')
  if [ $((WIDTH - expected_width)) -lt -$slack ] || [ $((WIDTH - expected_width)) -gt $slack ] ||
    [ $((HEIGHT - expected_height)) -lt -$slack ] || [ $((HEIGHT - expected_height)) -gt $slack ]; then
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
  said=no
  grep -q "^jalvo-bench : $name=.* ignoré" "$work/errors" && said=yes
  outside=no
  awk -v dpi="$dpi" 'BEGIN { exit !(dpi < 96 - 1e-6 || dpi > 576 + 1e-6) }' && outside=yes
  # Set aside where Qt would not take the value either (Qt 6.8 and a screen
  # factor below 1): the same window, with a word.
  if [ $outside = yes ] && [ $said = no ]; then
    echo "$setting: plain Qt concluded $dpi dpi, yet the bench did not say it set it aside" >&2
    cat "$work/errors" >&2
    status=1
  fi
  taken[$name]=${taken[$name]:-0}
  [ $outside = yes ] && taken[$name]=$((${taken[$name]} + 1))
  if grep -q "runtime error\|Sanitizer" "$work/errors"; then
    echo "$setting: a sanitizer report:" >&2
    cat "$work/errors" >&2
    status=1
  fi
done
# Qt still takes an unusable value of each setting, in one row at least.
for name in "${!taken[@]}"; do
  if [ "${taken[$name]}" -eq 0 ]; then
    echo "$name: plain Qt took no value outside the rule: the bench's check of it can go" >&2
    status=1
  fi
done
[ $status -eq 0 ] && echo "${#rows[@]} settings and resources: the window as plain Qt concludes, inside the rule"
exit $status
