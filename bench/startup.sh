#!/usr/bin/env bash
# Start-up cost of the bench next to its first frame drawn by a plain Qt
# program ("same", bench/same_first_frame: the same pixels), a minimal Qt
# program with one window of the same size holding one label ("label"), and
# the same window empty ("empty"), interleaved under one Xvfb server with
# openbox. Each run reads, at the program's first frame, the CPU time its
# process has used (every thread, the dynamic loading before main included)
# and its peak resident memory, through bench/first_frame preloaded; the
# median, the least and the quartiles of RUNS runs each, and the bench over
# each of the others (median over median, least over least). Every program
# runs pinned to one CPU (JALVO_BENCH_CPU, the last one by default), the X
# server to another.
#   bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
build=$(realpath "${1:-build}")
source "$(dirname "$0")/../scripts/bench-path.env"
runs=${2:-31}
cpu=${JALVO_BENCH_CPU:-$(($(nproc) - 1))}
server_cpu=$((cpu > 0 ? cpu - 1 : cpu))
bench_executable=$build/$BENCH_IN_BUILD

summarise() {
    awk '
    { cpu[$1] = cpu[$1] " " $2; kib[$1] = kib[$1] " " $3 }
    function sorted(list, v,   k, i, j, t) {
        k = split(list, v, " ")
        for (i = 1; i <= k; i++) for (j = i + 1; j <= k; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
        return k
    }
    function quantile(list, at,   v, k, place, below) {
        k = sorted(list, v)
        place = 1 + at * (k - 1)
        below = int(place)
        return below >= k ? v[k] : v[below] + (v[below + 1] - v[below]) * (place - below)
    }
    END {
        printf "%-14s %22s %16s %23s\n", "", "CPU to first frame", "peak RSS", "CPU least, quartiles"
        n = split("bench same label empty", order, " ")
        for (i = 1; i <= n; i++) {
            c = cpu[order[i]]
            printf "%-14s %19.1f ms %12.1f MiB %7.1f %7.1f %7.1f\n", order[i], quantile(c, 0.5) / 1000,
                quantile(kib[order[i]], 0.5) / 1024, quantile(c, 0) / 1000, quantile(c, 0.25) / 1000,
                quantile(c, 0.75) / 1000
        }
        for (i = 2; i <= n; i++)
            printf "bench / %-6s %22.3f %16.3f %7.3f\n", order[i], quantile(cpu["bench"], 0.5) / quantile(cpu[order[i]], 0.5),
                quantile(kib["bench"], 0.5) / quantile(kib[order[i]], 0.5), quantile(cpu["bench"], 0) / quantile(cpu[order[i]], 0)
    }'
}

# Runs itself again inside Xvfb, with a window manager so windows get mapped
# as on a desktop.
if [ -z "${JALVO_STARTUP_INSIDE:-}" ]; then
    JALVO_BENCH_CPU=$cpu taskset -c "$server_cpu" xvfb-run -a -s "-screen 0 1400x400x24" \
        env JALVO_STARTUP_INSIDE=1 "$0" "$build" "$runs" | summarise
    exit
fi

report=$(mktemp)
trap 'rm -f "$report"' EXIT

measure() { # name program [argument] -> "name cpu_microseconds peak_kib"
    local name=$1
    : >"$report"
    JALVO_FIRST_FRAME=$report LD_PRELOAD=$build/bench/libfirst_frame.so taskset -c "$cpu" timeout 30 "${@:2}" >/dev/null 2>&1 || true
    if [ -s "$report" ]; then
        echo "$name $(cat "$report")"
    else
        echo "startup.sh: $name showed no frame" >&2
    fi
}

openbox >/dev/null 2>&1 &
sleep 1
subjects=(bench same label empty)
for run in $(seq "$runs"); do
    # Each run starts with the next subject, so none always comes first.
    for i in "${!subjects[@]}"; do
        case ${subjects[(run + i) % ${#subjects[@]}]} in
        bench) measure bench "$bench_executable" ;;
        same) measure same "$build/bench/same_first_frame" ;;
        label) measure label "$build/bench/minimal_window" --label ;;
        empty) measure empty "$build/bench/minimal_window" ;;
        esac
    done
done
kill %1 2>/dev/null || true
