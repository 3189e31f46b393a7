#!/usr/bin/env bash
# Opens the shipped program under Wine at 96, 120, 144 and 192 dpi (the
# LogPixels a user's display setting writes) and checks that the window scales
# with the dpi and that the captions keep their bold: their strokes are a bold
# face's (about two unscaled pixels wide, where a regular face's are one and a
# bit), and the ink of each caption, per pixel of the unscaled window, stays
# that of the 96 dpi screenshot.
#   scripts/windows/dpi-check.sh [build folder [shots folder]]
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build-windows}
shots=${2:-$build/dpi}
program=$(ls "$build"/packaging/windows/jalvo-bench-*-win64/jalvo-bench.exe)
. "$root/scripts/windows/wine-session.sh"
unset WINEPATH # the shipped program finds its DLLs by itself
mkdir -p "$shots"

fail() { echo "dpi-check: FAILED: $*" >&2; exit 1; }
# A command that fails where no check names it ends the script by set -e,
# without a word: name it, in the functions too (from here on, so that the
# session's own tolerated failures above stay quiet).
set -o errtrace
trap 'status=$?; echo "dpi-check: FAILED: \"$BASH_COMMAND\" exited with $status (line $LINENO)" >&2' ERR

# The window, then the caption areas ("name|left top width height", in the
# window's pixels at 96 dpi), where the window's design puts them: the two
# buttons inside their borders, the two frames' titles, the colour options'
# texts. The program that prints them loads the shipped program's DLLs.
mapfile -t regions < <(WINEPATH=$(winepath -w "$(dirname "$program")") wine "$build/caption_areas.exe" |
  tr -d '\r')
[ "${#regions[@]}" -gt 1 ] || fail "no caption areas from $build/caption_areas.exe"
read -r _ _ window_width _ <<<"${regions[0]#*|}"
regions=("${regions[@]:1}")

# The ink of an area: how much darker than the face colour its pixels are.
area() { # shot scale left top width height: the area in pixels, as -crop takes it
  awk -v s="$2" -v l="$3" -v t="$4" -v w="$5" -v h="$6" \
    'BEGIN { printf "%dx%d+%d+%d", w * s, h * s, l * s, t * s }'
}
ink() { # shot scale left top width height
  convert "$1" -crop "$(area "$@")" +repage -colorspace gray -negate -evaluate subtract 10% -format "%[fx:mean*w*h]" info:
}

# The mean width of the strokes across an area, in unscaled pixels: the mean
# length of the horizontal runs of dark pixels.
stroke() { # shot scale left top width height
  convert "$1" -crop "$(area "$@")" +repage -colorspace gray -threshold 50% -compress none pbm:- |
    awk -v s="$2" 'NR == 1 { next } NR == 2 { w = $1; next }
      { for (i = 1; i <= NF; i++) {
          n++; if ($i == 1) run++
          if ($i == 0 || n % w == 0) { if (run) { runs++; total += run }; run = 0 } } }
      END { printf "%.2f", runs ? total / runs / s : 0 }'
}

shoot() { # dpi shot
  wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
  wine reg add 'HKCC\Software\Fonts' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
  wineserver -w
  wine "$program" >/dev/null 2>&1 &
  local pid=$! window
  window=$(wait_window "$pid" 'Test Jalvo Zorvane' 60) ||
    fail "no window at $1 dpi"
  xdotool windowmove --sync "$window" 0 0 && sleep 1
  import -window "$window" "$2"
  xdotool windowactivate --sync "$window" key alt+F4
  wait "$pid" || true
  wineserver -w
}

declare -A base
for dpi in 96 120 144 192; do
  shot=$shots/window-$dpi.png
  shoot "$dpi" "$shot"
  scale=$(awk -v d="$dpi" 'BEGIN { print d / 96 }')
  width=$(identify -format %w "$shot")
  expected=$(awk -v s="$scale" -v w="$window_width" 'BEGIN { printf "%d", w * s + 0.5 }')
  [ "$width" -ge $((expected - 2)) ] && [ "$width" -le $((expected + 2)) ] ||
    fail "the window is $width px wide at $dpi dpi, not $expected"
  for region in "${regions[@]}"; do
    name=${region%%|*}
    read -r l t w h <<<"${region#*|}"
    width=$(stroke "$shot" "$scale" "$l" "$t" "$w" "$h")
    awk -v w="$width" 'BEGIN { exit !(w >= 1.55) }' ||
      fail "\"$name\" at $dpi dpi has strokes $width px wide: not a bold face ($shot)"
    value=$(awk -v i="$(ink "$shot" "$scale" "$l" "$t" "$w" "$h")" -v s="$scale" 'BEGIN { print i / (s * s) }')
    if [ "$dpi" = 96 ]; then
      base[$name]=$value
    else
      ratio=$(awk -v v="$value" -v b="${base[$name]}" 'BEGIN { printf "%.2f", v / b }')
      echo "dpi-check: \"$name\" at $dpi dpi: strokes $width px, ${ratio} of its ink at 96 dpi"
      awk -v r="$ratio" 'BEGIN { exit !(r >= 0.8 && r <= 1.25) }' ||
        fail "\"$name\" at $dpi dpi has $ratio of its ink at 96 dpi: not the same weight ($shot)"
    fi
  done
done
echo "dpi-check: the window scales and keeps its bold captions at 96, 120, 144 and 192 dpi ($shots)"
