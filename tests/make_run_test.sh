#!/usr/bin/env bash
# `make run` ends by opening the program: takes that last command from the
# Makefile itself (make -n runs nothing), checks that it names the program
# CMake built, runs it on a real X server with a window manager and waits for
# its window to be mapped, then ends it by its PID.
#   make_run_test.sh SOURCE_DIR BUILT_PROGRAM
set -euo pipefail
source_dir=$1 built=$2
command=$(make -s --no-print-directory -n -C "$source_dir" run | tail -n 1)
echo "make run opens: $command"
[ "$(cd "$source_dir" && realpath -m "$command")" = "$(realpath "$built")" ] ||
  { echo "make run opens '$command', but the build puts the program at $built" >&2; exit 1; }

unset QT_QPA_PLATFORM
exec "$(dirname "$0")/x_session.sh" --window-manager bash -c '
cd "$1"
eval "exec $2" >/dev/null 2>&1 &
pid=$!
for _ in $(seq 200); do
  window=$(xdotool search --onlyvisible --pid $pid --name "Test Jalvo" 2>/dev/null | head -n 1) && [ -n "$window" ] && break
  kill -0 $pid 2>/dev/null || { echo "the program ended before showing its window" >&2; exit 1; }
  sleep 0.05
done
[ -n "$window" ] || { echo "no window of the program was mapped" >&2; kill $pid; exit 1; }
echo "mapped: $(xdotool getwindowname $window)"
kill $pid
wait $pid || true
' make_run "$source_dir" "$command"
