#!/usr/bin/env bash
# Instructions, counted by callgrind, where the wall clock is too coarse to
# tell the bench from its floor:
#  - one value drawn (feed_bench, offscreen), the bench and the floor: each
#    run twice under callgrind, for 0.5 s and for 2 s of Google Benchmark's
#    timing, counting only inside the calls a value makes (the subject's own,
#    then Qt's posted events and repaints); the difference in instructions
#    over the difference in values leaves the set-up out;
#  - a start to the first frame (bench/first_frame preloaded ends each program
#    there), the bench and the floors of bench/startup.sh, under one Xvfb
#    server with openbox.
# Printed as the Markdown table docs/benchmarks.md holds.
#   bench/instructions.sh [BUILD_DIR]
set -euo pipefail
source "$(dirname "$0")/pinned.sh" "${1:-}"
source "$(dirname "$0")/../scripts/bench-path.env"
work=$(recorded_mktemp -d)
trap 'rm -rf "$work"' EXIT

# "instructions calls": callgrind's total inside the calls of FUNCTION and of
# Qt's event delivery, and how many times FUNCTION was called.
counted() { # filter function seconds
    local out=$work/callgrind.out id
    QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$out" --collect-atstart=no \
        --toggle-collect="$2" --toggle-collect='QCoreApplication::sendPostedEvents(QObject*, int)' \
        --toggle-collect='QCoreApplication::processEvents(QFlags<QEventLoop::ProcessEventsFlag>)' \
        "$build/bench/feed_bench" --benchmark_filter="$1" --benchmark_min_time="$3" >/dev/null 2>&1
    id=$(grep -m 1 -F " $2" "$out" | sed -n 's/^c\{0,1\}fn=(\([0-9]*\)).*/\1/p')
    awk -v called="cfn=($id)" '
        /^summary:/ { instructions = $2 }
        $1 == called { getline; sub("calls=", "", $1); calls += $1 }
        END { print instructions, calls }' "$out"
}
per_value() { # filter function -> instructions per value
    echo "$(counted "$1" "$2" 0.5) $(counted "$1" "$2" 2)" | awk '{ printf "%.0f\n", ($3 - $1) / ($4 - $2) }'
}
bench_value=$(per_value EnvoiValeur 'ValueFeed::Timer1_Timer()')
floor_value=$(per_value Floor 'same_work::FloorWindow::showValue(int)')

x_session_start --window-manager --screen 1400x400x24
to_first_frame() { # program [argument] -> instructions
    JALVO_FIRST_FRAME=$work/report LD_PRELOAD=$build/bench/libfirst_frame.so valgrind --tool=callgrind \
        --callgrind-out-file=/dev/null --child-silent-after-fork=yes "$@" 2>&1 |
        sed -n 's/^==[0-9]*== Collected : \([0-9]*\)$/\1/p'
}
bench_start=$(to_first_frame "$build/$BENCH_IN_BUILD")
same_start=$(to_first_frame "$build/bench/same_first_frame")
label_start=$(to_first_frame "$build/bench/minimal_window" --label)
empty_start=$(to_first_frame "$build/bench/minimal_window")

awk -v bench="$bench_value" -v floor="$floor_value" -v start="$bench_start" -v same="$same_start" \
    -v label="$label_start" -v empty="$empty_start" '
    function hundreds(n) { # 239768 -> "239,800"
        n = int(n / 100 + 0.5) * 100
        return sprintf("%d,%03d", int(n / 1000), n % 1000)
    }
    BEGIN {
        print "| instructions (callgrind) | count | bench / it |"
        print "|---|---|---|"
        printf "| one value, `EnvoiValeur` + repaint | %s | |\n", hundreds(bench)
        printf "| one value, floor | %s | %.2f |\n", hundreds(floor), bench / floor
        printf "| to the first frame, jalvo-bench | %.1f million | |\n", start / 1e6
        printf "| to the first frame, the same first frame in plain Qt | %.1f million | %.2f |\n", same / 1e6, start / same
        printf "| to the first frame, window with one label | %.1f million | %.2f |\n", label / 1e6, start / label
        printf "| to the first frame, empty Qt window | %.1f million | %.2f |\n", empty / 1e6, start / empty
    }'
