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
here=$(dirname "$(realpath "$0")")
cd "$source_dir"
exec "$here/x_session.sh" --window-manager "$here/shows_window.sh" sh -c "exec $command"
