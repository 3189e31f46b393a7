#!/usr/bin/env bash
# One value drawn, the bench beside the peer and the floor (feed_bench), on
# the offscreen platform and then on an X server (Xvfb with openbox, so the
# windows are activated as on a desktop); each platform's ratios come from
# one run, the three interleaved and repeated. The program runs pinned to one
# CPU (JALVO_BENCH_CPU, the last one by default) and the X server to another,
# so the three subjects share one core's caches and a migration lengthens none.
# Ends with both runs as the Markdown table docs/benchmarks.md holds.
#   bench/feed_bench.sh [BUILD_DIR] [REPETITIONS]
set -euo pipefail
source "$(dirname "$0")/pinned.sh" "${1:-}"
repetitions=${2:-25}
run() {
    taskset -c "$cpu" "$build/bench/feed_bench" --benchmark_filter='Repaint|Peer|Floor' --benchmark_repetitions="$repetitions" \
        --benchmark_enable_random_interleaving=true --benchmark_report_aggregates_only=true
}

# The summary lines feed_bench ends with ("Peer median least q1 q3",
# "EnvoiValeur / Peer median least"), of the offscreen run then the Xvfb one,
# as one table: µs to a tenth, ratios to a hundredth.
markdown() {
    awk '
    /^(EnvoiValeur|Floor|Peer) +[0-9.]+ +[0-9.]+ +[0-9.]+ +[0-9.]+$/ {
        row[$1] = row[$1] sprintf(" %.1f | %.1f | %.1f–%.1f |", $2, $3, $4, $5)
    }
    /^EnvoiValeur \/ (Floor|Peer) +[0-9.]+ +[0-9.]+$/ { ratio[$3] = ratio[$3] sprintf(" %.2f | %.2f | |", $4, $5) }
    END {
        print "| one value | offscreen median | least | quartiles | Xvfb median | least | quartiles |"
        print "|---|---|---|---|---|---|---|"
        print "| `EnvoiValeur` + repaint |" row["EnvoiValeur"]
        print "| floor |" row["Floor"]
        print "| peer |" row["Peer"]
        print "| bench / floor |" ratio["Floor"]
        print "| bench / peer |" ratio["Peer"]
    }' "$@"
}

work=$(recorded_mktemp -d)
trap 'rm -rf "$work"' EXIT
echo "== offscreen"
QT_QPA_PLATFORM=offscreen run | tee "$work/offscreen"
echo "== Xvfb"
pinned_x_session
QT_QPA_PLATFORM=xcb run | tee "$work/xvfb"
echo
markdown "$work/offscreen" "$work/xvfb"
