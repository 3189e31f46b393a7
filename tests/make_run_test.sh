#!/usr/bin/env bash
# `make run` ends by opening the program: takes that last command from the
# Makefile itself (make -n runs nothing) and checks that it names the program
# in the folder of the preset `make run` builds. Then runs that command on a
# real X server with a window manager, with this build's program in place of
# the run preset's (the same sources, without the tests), and waits for its
# window to be mapped, then ends it by its PID.
#   make_run_test.sh SOURCE_DIR BUILT_PROGRAM PYTHON
set -euo pipefail
source_dir=$1 built=$2 python=$3
plan=$(make -s --no-print-directory -n -C "$source_dir" run)
command=$(tail -n 1 <<<"$plan")
echo "make run opens: $command"
preset=$(sed -n 's/^cmake --build --preset \([^ ]*\).*/\1/p' <<<"$plan")
[ -n "$preset" ] || { echo "make run builds no preset:"$'\n'"$plan" >&2; exit 1; }
folder=$("$python" -c '
import json, sys
presets = json.load(open(sys.argv[1] + "/CMakePresets.json"))
build = next(p for p in presets["buildPresets"] if p["name"] == sys.argv[2])
configure = next(p for p in presets["configurePresets"] if p["name"] == build["configurePreset"])
print(configure["binaryDir"].replace("${sourceDir}/", ""))' "$source_dir" "$preset")
source "$source_dir/scripts/bench-path.env"
[ "$command" = "$folder/$BENCH_IN_BUILD" ] ||
  { echo "make run builds $folder/ (preset $preset), but opens '$command'" >&2; exit 1; }
build=${built%/"$BENCH_IN_BUILD"}
[ "$build/$BENCH_IN_BUILD" = "$built" ] ||
  { echo "the build puts the program at $built, not at BUILD/$BENCH_IN_BUILD" >&2; exit 1; }

unset QT_QPA_PLATFORM
here=$(dirname "$(realpath "$0")")
cd "$source_dir"
exec "$here/run_in_x_session.sh" --window-manager "$here/shows_window.sh" sh -c "exec ${command/#$folder/\$0}" "$build"
