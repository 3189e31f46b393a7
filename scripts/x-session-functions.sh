# shellcheck shell=bash
# Sourced: an X server of this run's own, and the wait for a window of a
# process this run started. Every script that needs an X display (the tests,
# the benchmarks, the screenshots, the Wine session) starts it here.
#
#   x_session_start [--window-manager] [--screen WxHxD]
# starts Xvfb on a free display (1600x900x24 unless told) and exports DISPLAY;
# with --window-manager, returns once openbox manages the screen, so that new
# windows are mapped and activated as on a desktop. Both end when the script
# exits (x_session_end), before what the script's EXIT trap already held.
#
#   at_exit COMMAND
# adds COMMAND to the EXIT trap, to run before the commands it holds: the
# sourcing script's trap stays whole.
#
#   wait_window PID [TITLE [SECONDS]]
# prints the first visible window of process PID (titled TITLE, when given),
# and fails once PID has ended or after SECONDS (30).
#   wait_window --any-process TITLE [SECONDS]
# the same for a window of any process of this run's display: for a program
# started by way of another process that does not wait for it (Wine's start
# opening a shortcut), whose PID this run never learns.
#
# What a session starts is recorded for the test suite's check that it ends
# (scripts/test-records.sh).

source "$(dirname "${BASH_SOURCE[0]}")/test-records.sh"
x_session_pids=()

at_exit() {
  local held
  eval "held=($(trap -p EXIT))" # trap -- 'COMMANDS' EXIT, or nothing
  trap -- "$1${held[2]:+; ${held[2]}}" EXIT
}

x_session_start() {
  local screen=1600x900x24 manager=no
  while [ $# -gt 0 ]; do
    case $1 in
      --window-manager) manager=yes ;;
      --screen) screen=$2 && shift ;;
      *) echo "x_session_start: unknown option $1" >&2 && return 2 ;;
    esac
    shift
  done
  x_session_dir=$(recorded_mktemp -d "${TMPDIR:-/tmp}/jalvo-x.XXXXXX")
  at_exit x_session_end
  # Xvfb picks a free display itself and writes its number once it takes
  # connections ("xvfb-run -a" can race another server for the same number).
  # Without -noreset, the server resets each time its last client leaves (the
  # bus launcher, setxkbmap, xprop): it drops what that client set (the
  # keyboard layout, root properties) and closes a connection that arrived
  # meanwhile, so the next program cannot open the display under load.
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$x_session_dir/display" 2>/dev/null &
  x_session_pids+=($!)
  record_process $!
  until [ -s "$x_session_dir/display" ]; do
    kill -0 "${x_session_pids[0]}" 2>/dev/null || { echo "x-session-functions: Xvfb did not start" >&2 && return 1; }
    sleep 0.05
  done
  DISPLAY=:$(cat "$x_session_dir/display")
  export DISPLAY
  [ "$manager" = no ] || x_session_manage
}

x_session_managed() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; }

# Under load openbox sometimes fails to open a display that is up: start it
# again until it manages the screen.
x_session_manage() {
  local wm
  for _ in $(seq 20); do
    openbox >/dev/null 2>&1 &
    wm=$!
    x_session_pids+=("$wm")
    record_process "$wm"
    for _ in $(seq 100); do
      x_session_managed || ! kill -0 "$wm" 2>/dev/null && break
      sleep 0.05
    done
    x_session_managed && return 0
  done
  echo "x-session-functions: openbox does not manage the screen" >&2
  return 1
}

# The window manager first, then the server.
x_session_end() {
  local i
  for ((i = ${#x_session_pids[@]} - 1; i >= 0; i--)); do
    kill "${x_session_pids[i]}" 2>/dev/null || true
    wait "${x_session_pids[i]}" 2>/dev/null || true
  done
  x_session_pids=()
  [ -z "${x_session_dir:-}" ] || rm -rf "$x_session_dir"
}

# Polled rather than `xdotool search --sync`: a window destroyed while xdotool
# reads it (Wine does it, a program may) aborts xdotool with BadWindow, and the
# search must simply look again.
wait_window() {
  local owner=(--pid "$1") pid=$1
  [ "$1" != --any-process ] || owner=() pid=
  local title=${2:-} seconds=${3:-30} window
  for _ in $(seq $((seconds * 20))); do
    window=$(xdotool search --onlyvisible "${owner[@]}" --name "$title" 2>/dev/null | head -n 1) || true
    [ -n "$window" ] && echo "$window" && return 0
    [ -z "$pid" ] || kill -0 "$pid" 2>/dev/null || return 1
    sleep 0.05
  done
  return 1
}
