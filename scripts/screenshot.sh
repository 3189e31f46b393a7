#!/usr/bin/env bash
# Takes a screenshot of the bench under Xvfb with a window manager, after
# optional xdotool steps on the window's client area.
#   scripts/screenshot.sh OUT.png [BINARY] [STEP...]   (BINARY: the default build's program)
# A step is "click X Y" (client pixels), "type TEXT", "key KEYSYM" or
# "wait SECONDS".
set -euo pipefail
source "$(dirname "$0")/bench-path.env"
source "$(dirname "$0")/x-session-functions.sh"
out=$(realpath -m "$1")
binary=${2:-build/$BENCH_IN_BUILD}
shift $(($# >= 2 ? 2 : 1))

# The X session's tools and the picture's, with their packages: `make run`
# installs none of them, the test set all.
missing=()
for tool in Xvfb:xvfb openbox:openbox xprop:x11-utils xdotool:xdotool import:imagemagick; do
  command -v "${tool%%:*}" >/dev/null || missing+=("${tool%%:*} (package ${tool#*:})")
done
if [ ${#missing[@]} -gt 0 ]; then
  them=them && [ ${#missing[@]} -gt 1 ] || them=it
  echo "screenshot: this machine has no $(printf '%s, ' "${missing[@]}" | sed 's/, $//');" \
    "bash scripts/install-deps.sh test (which make check runs) installs $them" >&2
  exit 1
fi
[ -x "$binary" ] || { echo "screenshot: no program $binary (make check builds build/, make run $RUN_BUILD/)" >&2; exit 1; }
binary=$(realpath "$binary")

x_session_start --window-manager --screen 1320x330x24
"$binary" >/dev/null 2>&1 &
app=$!
record_process $app
at_exit "kill $app 2>/dev/null; wait $app 2>/dev/null || true"
window=$(wait_window $app "Test Jalvo") || { echo "screenshot: $binary showed no window" >&2; exit 1; }
xdotool windowmove "$window" 20 20
sleep 1
while [ $# -gt 0 ]; do
  case $1 in
    click) xdotool mousemove --window "$window" "$2" "$3" click 1; shift 3 ;;
    type) xdotool type --delay 50 -- "$2"; shift 2 ;; # a text may start with "-"
    key) xdotool key "$2"; shift 2 ;;
    wait) sleep "$2"; shift 2 ;;
    *) echo "screenshot: unknown step $1" >&2; exit 2 ;;
  esac
  sleep 0.3
done
import -window root -crop 1280x290+0+0 "$out"
