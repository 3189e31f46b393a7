#!/usr/bin/env bash
# CPU of 3 s of a 20 ms sweep: the bench next to a QProgressBar peer and the
# floor of a minimal Qt program doing the same visible work, interleaved in
# one run under one Xvfb server with openbox. Each subject's median, least and
# quartiles of RUNS runs, and the bench over the others (median over median,
# least over least), printed as the Markdown table docs/benchmarks.md holds.
# Every program runs pinned to one CPU (JALVO_BENCH_CPU, the last one by
# default), the X server to another.
#   bench/sweep_cpu.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=$(realpath "${1:-build}")
source "$(dirname "$0")/../scripts/x-session-functions.sh"
runs=${2:-11}
cpu=${JALVO_BENCH_CPU:-$(($(nproc) - 1))}
server_cpu=$((cpu > 0 ? cpu - 1 : cpu))

summarise() {
    awk "$(cat "$(dirname "$0")/quantiles.awk")"'
    { ns[$1] = ns[$1] " " $2 }
    BEGIN {
        n = split("bench peer floor", order, " ")
        name["bench"] = "jalvo-bench"; name["peer"] = "QProgressBar peer"; name["floor"] = "floor"
    }
    END {
        print "| | CPU over 3 s, median | least | quartiles |"
        print "|---|---|---|---|"
        for (i = 1; i <= n; i++) {
            c = ns[order[i]]
            printf "| %s | %.1f ms | %.1f ms | %.1f–%.1f ms |\n", name[order[i]], quantile(c, 0.5) / 1e6,
                quantile(c, 0) / 1e6, quantile(c, 0.25) / 1e6, quantile(c, 0.75) / 1e6
        }
        for (i = 2; i <= n; i++)
            printf "| bench / %s | %.2f | %.2f | |\n", order[i], quantile(ns["bench"], 0.5) / quantile(ns[order[i]], 0.5),
                quantile(ns["bench"], 0) / quantile(ns[order[i]], 0)
    }'
}

# The X server, its window manager and this loop on one CPU, each measured
# program on another.
taskset -cp "$server_cpu" $$ >/dev/null
x_session_start --window-manager --screen 1400x400x24
for _ in $(seq "$runs"); do
    for subject in bench peer floor; do
        echo "$subject $(taskset -c "$cpu" "$build/bench/sweep_cpu" "$subject" 2>/dev/null)"
    done
done | summarise
