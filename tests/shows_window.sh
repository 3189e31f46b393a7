#!/usr/bin/env bash
# Starts a command on the current X display and waits for a window of its
# process titled "Test Jalvo" to be mapped, then ends it by its PID.
#   shows_window.sh COMMAND [ARGS...]
set -uo pipefail
"$@" >/dev/null 2>&1 &
pid=$!
window=
for _ in $(seq 200); do
  window=$(xdotool search --onlyvisible --pid $pid --name "Test Jalvo" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  kill -0 $pid 2>/dev/null || { echo "the program ended before showing its window" >&2; exit 1; }
  sleep 0.05
done
[ -n "$window" ] && echo "mapped: $(xdotool getwindowname "$window")"
kill $pid
wait $pid 2>/dev/null
[ -n "$window" ] || { echo "no window of the program was mapped" >&2; exit 1; }
