#!/usr/bin/env bash
# Under a dark desktop's colours, qt6ct's "darker" scheme, the bench's window
# is the light desktop's pixel for pixel: at start-up, with 150 drawn by hand,
# and with the red message of 50. Both runs start the program the same way,
# through qt6ct with the same style and fonts; only the dark one has a colour
# scheme. A plain Qt window (the start-up floor) must differ between the two,
# or the scheme never reached Qt and the comparison proves nothing. Run inside
# run_in_x_session.sh --window-manager.
#   dark_scheme_test.sh BENCH PLAIN_QT_WINDOW
set -euo pipefail
source "$(dirname "$0")/../scripts/x-session-functions.sh"
bench=$1
plain=$2
scheme=/usr/share/qt6ct/colors/darker.conf
[ -f "$scheme" ] || { echo "no $scheme: the test set installs qt6ct" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"; x_session_end' EXIT

# qt6ct's settings of each desktop: the same style and fonts, and a colour
# scheme on the dark one only.
desktop() { # name custom_palette
  mkdir -p "$work/$1/qt6ct"
  printf '[Appearance]\ncolor_scheme_path=%s\ncustom_palette=%s\nstyle=Fusion\n' "$scheme" "$2" \
    >"$work/$1/qt6ct/qt6ct.conf"
}
desktop light false
desktop dark true

# program desktop shot [STEP...]: its window once drawn, after the steps
# (xdotool's clicks at client pixels, and keys), as the X server holds it.
shoot() {
  local program=$1 name=$2 out=$3
  shift 3
  XDG_CONFIG_HOME=$work/$name QT_QPA_PLATFORMTHEME=qt6ct "$program" >/dev/null 2>&1 &
  local pid=$! window
  window=$(wait_window $pid "Test Jalvo") || { echo "$program showed no window ($name)" >&2; exit 1; }
  xdotool windowmove --sync "$window" 0 0
  sleep 1 # mapped, then painted
  while [ $# -gt 0 ]; do
    case $1 in
      click) xdotool mousemove --window "$window" "$2" "$3" click 1 && shift 3 ;;
      type) xdotool key ctrl+a && xdotool type --delay 50 "$2" && shift 2 ;;
    esac
    sleep 0.3
  done
  sleep 0.5
  import -window "$window" "$out"
  kill $pid
  wait $pid 2>/dev/null || true
}

differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

failed=0
# Client pixels at 96 dpi: "Manuel", the value box, "Go Jallvo".
send() { echo click 168 108 click 256 108 type "$1" click 344 108; }
check() { # what steps...
  local what=$1
  shift
  shoot "$bench" light "$work/light.png" "$@"
  shoot "$bench" dark "$work/dark.png" "$@"
  local differ
  differ=$(differing "$work/light.png" "$work/dark.png")
  echo "dark_scheme: $what: $differ pixels differ from the light desktop's"
  [ "$differ" = 0 ] || {
    cp "$work/light.png" "${TMPDIR:-/tmp}/dark-scheme-light.png"
    cp "$work/dark.png" "${TMPDIR:-/tmp}/dark-scheme-dark.png"
    echo "FAIL: $what differs under the dark scheme (${TMPDIR:-/tmp}/dark-scheme-{light,dark}.png)" >&2
    failed=1
  }
}

shoot "$plain" light "$work/plain-light.png"
shoot "$plain" dark "$work/plain-dark.png"
plain_differ=$(differing "$work/plain-light.png" "$work/plain-dark.png")
echo "dark_scheme: a plain Qt window: $plain_differ pixels differ between the two desktops"
[ "$plain_differ" != 0 ] || { echo "FAIL: qt6ct's dark scheme did not reach a plain Qt window" >&2; exit 1; }

check "the window at start-up"
# shellcheck disable=SC2046 # the steps are words
check "150 sent by hand" $(send 150)
# shellcheck disable=SC2046
check "the red message of 50" $(send 50)
exit $failed
