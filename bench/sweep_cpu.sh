#!/usr/bin/env bash
# CPU of 3 s of a 20 ms sweep: the bench next to a QProgressBar peer and the
# floor of a minimal Qt program doing the same visible work, interleaved in
# one run under one Xvfb server with openbox; medians and ratios.
#   bench/sweep_cpu.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=$(realpath "${1:-build}")
runs=${2:-11}

summarise() {
    awk '
    { ns[$1] = ns[$1] " " $2 }
    function median(list,   v, k, i, j, t) {
        k = split(list, v, " ")
        for (i = 1; i <= k; i++) for (j = i + 1; j <= k; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
        return k % 2 ? v[(k + 1) / 2] : (v[k / 2] + v[k / 2 + 1]) / 2
    }
    END {
        for (who in ns) printf "%-6s %8.1f ms of CPU\n", who, median(ns[who]) / 1e6
        printf "bench / peer  %6.3f\n", median(ns["bench"]) / median(ns["peer"])
        printf "bench / floor %6.3f\n", median(ns["bench"]) / median(ns["floor"])
    }'
}

if [ -z "${JALVO_SWEEP_INSIDE:-}" ]; then
    xvfb-run -a -s "-screen 0 1400x400x24" env JALVO_SWEEP_INSIDE=1 "$0" "$build" "$runs" | summarise
    exit
fi

openbox >/dev/null 2>&1 &
sleep 1
for _ in $(seq "$runs"); do
    for subject in bench peer floor; do
        echo "$subject $("$build/bench/sweep_cpu" "$subject" 2>/dev/null)"
    done
done
