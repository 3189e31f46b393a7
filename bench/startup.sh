#!/usr/bin/env bash
# Start-up cost of the bench next to a minimal Qt program with one empty
# window of the same size ("floor"), and the same window with one push button
# ("button"), in the same run, under one Xvfb server with openbox:
# time from process start to the window mapped, peak resident memory, and CPU
# used while idle for 3 s after start-up.
#   bench/startup.sh [BUILD_DIR] [RUNS]
set -euo pipefail
source "$(dirname "$0")/../scripts/bench-path.env"
build=$(realpath "${1:-build}")
runs=${2:-15}

summarise() {
    awk '
    { ms[$1] = ms[$1] " " $2; kib[$1] = kib[$1] " " $3; idle[$1] += $4; n[$1]++ }
    function median(list,   v, k, i, j, t) {
        k = split(list, v, " ")
        for (i = 1; i <= k; i++) for (j = i + 1; j <= k; j++) if (v[j] < v[i]) { t = v[i]; v[i] = v[j]; v[j] = t }
        return k % 2 ? v[(k + 1) / 2] : (v[k / 2] + v[k / 2 + 1]) / 2
    }
    END {
        printf "%-6s %12s %14s %16s\n", "", "shown (ms)", "peak RSS (KiB)", "idle CPU ticks"
        for (who in n) printf "%-6s %12s %14s %16s\n", who, median(ms[who]), median(kib[who]), idle[who]
        printf "bench / floor  %5.3f %14.3f\n", median(ms["bench"]) / median(ms["floor"]), median(kib["bench"]) / median(kib["floor"])
        printf "bench / button %5.3f %14.3f\n", median(ms["bench"]) / median(ms["button"]), median(kib["bench"]) / median(kib["button"])
    }'
}

# Runs itself again inside Xvfb, with a window manager so windows get mapped
# as on a desktop.
if [ -z "${JALVO_STARTUP_INSIDE:-}" ]; then
    xvfb-run -a -s "-screen 0 1400x400x24" env JALVO_STARTUP_INSIDE=1 "$0" "$build" "$runs" | summarise
    exit
fi

measure() { # title binary [argument] -> "milliseconds peak_kib idle_ticks"
    local title=$1 binary=$2
    local start end pid window hwm before after
    start=$(date +%s%N)
    "$binary" "${@:3}" >/dev/null 2>&1 &
    pid=$!
    until window=$(xdotool search --onlyvisible --name "$title" 2>/dev/null) && [ -n "$window" ]; do :; done
    end=$(date +%s%N)
    sleep 1
    before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    sleep 3
    after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
    hwm=$(awk '/VmHWM/ {print $2}' "/proc/$pid/status")
    kill "$pid"
    wait "$pid" 2>/dev/null || true
    echo "$(( (end - start) / 1000000 )) $hwm $(( after - before ))"
}

openbox >/dev/null 2>&1 &
sleep 1
for _ in $(seq "$runs"); do
    echo bench $(measure 'Test Jalvo' "$build/$BENCH_IN_BUILD")
    echo floor $(measure 'Minimal Qt window' "$build/bench/minimal_window")
    echo button $(measure 'Minimal Qt window' "$build/bench/minimal_window" --button)
done
