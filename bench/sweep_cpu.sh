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
source "$(dirname "$0")/pinned.sh" "${1:-}"
runs=${2:-11}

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
        for (i = 1; i <= n; i++)
            printf "| %s |%s\n", name[order[i]], spread(ns[order[i]], 1e6, " ms")
        for (i = 2; i <= n; i++)
            printf "| bench / %s |%s |\n", order[i], ratios(ns["bench"], ns[order[i]])
    }'
}

pinned_x_session
for _ in $(seq "$runs"); do
    for subject in bench peer floor; do
        echo "$subject $(taskset -c "$cpu" "$build/bench/sweep_cpu" "$subject" 2>/dev/null)"
    done
done | summarise
