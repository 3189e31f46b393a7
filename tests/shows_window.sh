#!/usr/bin/env bash
# Starts a command on the current X display and waits for a window of its
# process titled "Test Jalvo" to be mapped, then ends it by its PID.
#   shows_window.sh COMMAND [ARGS...]
set -uo pipefail
source "$(dirname "$0")/../scripts/x-session-functions.sh"
"$@" >/dev/null 2>&1 &
pid=$!
record_process $pid
window=$(wait_window $pid "Test Jalvo") && echo "mapped: $(xdotool getwindowname "$window")"
kill $pid 2>/dev/null || { echo "the program ended before showing its window" >&2; exit 1; }
wait $pid 2>/dev/null
[ -n "$window" ] || { echo "no window of the program was mapped" >&2; exit 1; }
