#!/usr/bin/env bash
# Start-up cost of the bench next to a minimal Qt program with one window of
# the same size holding one label ("label"), and the same window empty
# ("empty"), interleaved under one Xvfb server with openbox. Each run reads,
# at the program's first frame, the CPU time its process has used (every
# thread, the dynamic loading before main included) and its peak resident
# memory, through bench/first_frame preloaded; medians of RUNS runs each, and
# the bench over each of the others.
#   bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=$(realpath "${1:-build}")
source "$(dirname "$0")/../scripts/bench-path.env"
runs=${2:-15}
bench_executable=$build/$BENCH_IN_BUILD

summarise() {
    awk '
    { cpu[$1] = cpu[$1] " " $2; kib[$1] = kib[$1] " " $3 }
    function median(list,   v, k, i, j, t) {
        k = split(list, v, " ")
        for (i = 1; i <= k; i++) for (j = i + 1; j <= k; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
        return k % 2 ? v[(k + 1) / 2] : (v[k / 2] + v[k / 2 + 1]) / 2
    }
    END {
        printf "%-14s %22s %16s\n", "", "CPU to first frame", "peak RSS"
        split("bench label empty", order, " ")
        for (i = 1; i <= 3; i++)
            printf "%-14s %19.1f ms %12.1f MiB\n", order[i], median(cpu[order[i]]) / 1000, median(kib[order[i]]) / 1024
        for (i = 2; i <= 3; i++)
            printf "bench / %-6s %22.3f %16.3f\n", order[i], median(cpu["bench"]) / median(cpu[order[i]]),
                median(kib["bench"]) / median(kib[order[i]])
    }'
}

# Runs itself again inside Xvfb, with a window manager so windows get mapped
# as on a desktop.
if [ -z "${JALVO_STARTUP_INSIDE:-}" ]; then
    xvfb-run -a -s "-screen 0 1400x400x24" env JALVO_STARTUP_INSIDE=1 "$0" "$build" "$runs" | summarise
    exit
fi

report=$(mktemp)
trap 'rm -f "$report"' EXIT

measure() { # name program [argument] -> "name cpu_microseconds peak_kib"
    local name=$1
    : >"$report"
    JALVO_FIRST_FRAME=$report LD_PRELOAD=$build/bench/libfirst_frame.so timeout 30 "${@:2}" >/dev/null 2>&1 || true
    if [ -s "$report" ]; then
        echo "$name $(cat "$report")"
    else
        echo "startup.sh: $name showed no frame" >&2
    fi
}

openbox >/dev/null 2>&1 &
sleep 1
subjects=(bench label empty)
for run in $(seq "$runs"); do
    # Each run starts with the next subject, so none always comes first.
    for i in 0 1 2; do
        case ${subjects[(run + i) % 3]} in
        bench) measure bench "$bench_executable" ;;
        label) measure label "$build/bench/minimal_window" --label ;;
        empty) measure empty "$build/bench/minimal_window" ;;
        esac
    done
done
kill %1 2>/dev/null || true
