#!/usr/bin/env bash
# One value drawn, the bench beside the peer and the floor (feed_bench), on
# the offscreen platform and then on an X server (Xvfb with openbox, so the
# windows are activated as on a desktop); each platform's ratios come from
# one run, the three interleaved and repeated. The program runs pinned to one
# CPU (JALVO_BENCH_CPU, the last one by default) and the X server to another,
# so the three subjects share one core's caches and a migration lengthens none.
#   bench/feed_bench.sh [BUILD_DIR] [REPETITIONS]
set -euo pipefail
build=$(realpath "${1:-build}")
repetitions=${2:-25}
cpu=${JALVO_BENCH_CPU:-$(($(nproc) - 1))}
server_cpu=$((cpu > 0 ? cpu - 1 : cpu))
run() {
    taskset -c "$cpu" "$build/bench/feed_bench" --benchmark_filter='Repaint|Peer|Floor' --benchmark_repetitions="$repetitions" \
        --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
}

if [ -z "${JALVO_FEED_INSIDE:-}" ]; then
    echo "== offscreen"
    QT_QPA_PLATFORM=offscreen run
    echo "== Xvfb"
    JALVO_BENCH_CPU=$cpu taskset -c "$server_cpu" xvfb-run -a -s "-screen 0 1400x400x24" env JALVO_FEED_INSIDE=1 "$0" "$build" "$repetitions"
    exit
fi

openbox >/dev/null 2>&1 &
sleep 1
QT_QPA_PLATFORM=xcb run
kill %1 2>/dev/null || true
