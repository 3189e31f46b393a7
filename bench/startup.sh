#!/usr/bin/env bash
# Start-up cost of the bench next to its first frame drawn by a plain Qt
# program ("same", bench/same_first_frame: the same pixels), a minimal Qt
# program with one window of the same size holding one label ("label"), and
# the same window empty ("empty"), interleaved under one Xvfb server with
# openbox. Each run reads, at the program's first frame, the CPU time its
# process has used (every thread, the dynamic loading before main included)
# and its peak resident memory, through bench/first_frame preloaded; the
# median, the least and the quartiles of RUNS runs each, and the bench over
# each of the others (median over median, least over least), printed as the
# Markdown table docs/benchmarks.md holds. Every program runs pinned to one
# CPU (JALVO_BENCH_CPU, the last one by default), the X server to another.
#   bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
source "$(dirname "$0")/pinned.sh" "${1:-}"
source "$(dirname "$0")/../scripts/bench-path.env"
runs=${2:-31}
bench_executable=$build/$BENCH_IN_BUILD

# The README's table, to paste as it is: each subject's median, least and
# quartiles of CPU and its median peak RSS, then the bench over each of the
# others (median over median, least over least, RSS over RSS).
summarise() {
    awk "$(cat "$(dirname "$0")/quantiles.awk")"'
    { cpu[$1] = cpu[$1] " " $2; kib[$1] = kib[$1] " " $3 }
    BEGIN {
        n = split("bench same label empty", order, " ")
        name["bench"] = "jalvo-bench"; name["same"] = "the same first frame in plain Qt"
        name["label"] = "window with one label"; name["empty"] = "empty Qt window"
        ratio["same"] = "the same first frame"; ratio["label"] = "window with one label"; ratio["empty"] = "empty window"
    }
    END {
        print "| | CPU to first frame, median | least | quartiles | peak RSS |"
        print "|---|---|---|---|---|"
        for (i = 1; i <= n; i++)
            printf "| %s |%s %.1f MiB |\n", name[order[i]], spread(cpu[order[i]], 1000, " ms"),
                quantile(kib[order[i]], 0.5) / 1024
        for (i = 2; i <= n; i++)
            printf "| bench / %s |%s | %.2f |\n", ratio[order[i]], ratios(cpu["bench"], cpu[order[i]]),
                quantile(kib["bench"], 0.5) / quantile(kib[order[i]], 0.5)
    }'
}

work=$(recorded_mktemp -d)
trap 'rm -rf "$work"' EXIT
report=$work/report
# The dynamic loader splits LD_PRELOAD at spaces and colons: the library is
# preloaded by a link in a folder whose name has neither.
preload=$work/libfirst_frame.so
case $preload in *[[:space:]:]*)
    echo "startup.sh: TMPDIR holds a space or a colon, which LD_PRELOAD cannot take" >&2
    exit 1
    ;;
esac
ln -s "$build/bench/libfirst_frame.so" "$preload"
measure() { # name program [argument] -> "name cpu_microseconds peak_kib"
    local name=$1
    : >"$report"
    JALVO_FIRST_FRAME=$report LD_PRELOAD=$preload taskset -c "$cpu" timeout 30 "${@:2}" >/dev/null 2>&1 || true
    if [ -s "$report" ]; then
        echo "$name $(cat "$report")"
    else
        echo "startup.sh: $name showed no frame" >&2
    fi
}

pinned_x_session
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
done | summarise
