# shellcheck shell=bash
# Sourced by the benchmark scripts on Linux, with their BUILD_DIR argument:
# sets build (the build measured, build/ unless told) and cpu, the CPU every
# measured program runs pinned to (JALVO_BENCH_CPU, the last one by default).
# pinned_x_session starts an X server with openbox and moves it, the window
# manager and the calling script to another CPU, so that the subjects share
# one core's caches and a migration lengthens none.
#   source bench/pinned.sh [BUILD_DIR]
source "$(dirname "${BASH_SOURCE[0]}")/../scripts/x-session-functions.sh"
build=$(realpath "${1:-build}")
cpu=${JALVO_BENCH_CPU:-$(($(nproc) - 1))}

pinned_x_session() {
    taskset -cp $((cpu > 0 ? cpu - 1 : cpu)) $$ >/dev/null
    x_session_start --window-manager --screen 1400x400x24
}
