#!/usr/bin/env bash
# The bench as Windows users meet it, under Wine: the shipped program folder
# (the zip of build-windows, unpacked in a private prefix of its own, in its
# own Xvfb with openbox: scripts/windows/wine-session.sh) with the plain Qt
# floors of the Linux benchmarks added beside the bench.
#  - Start-up: the CPU time each program's process has used at its first
#    frame (GetProcessTimes: every thread, the loading before main included)
#    and its peak working set, read by bench/first_frame loaded as a Qt
#    plugin: the bench, its first frame drawn in plain Qt ("same"), a window
#    with one label ("label"), the same window empty ("empty"), interleaved,
#    RUNS runs each; and a program that does nothing ("process"), what Wine
#    costs any program before its main.
#  - One value drawn (bench/feed_loop): the bench, the peer and the floor of
#    bench/same_work.h, interleaved, REPETITIONS times half a second each.
# Each subject's median, least and quartiles, the bench over the others
# (median over median, least over least), then the same as Markdown table
# rows. The measured programs run pinned to one CPU (JALVO_BENCH_CPU, the
# last one by default); the X server, the window manager and Wine's own
# server and services to another.
#   bench/windows_bench.sh [BUILD_DIR] [RUNS] [REPETITIONS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=$(realpath "${1:-$root/build-windows}")
runs=${2:-31}
repetitions=${3:-25}
cpu=${JALVO_BENCH_CPU:-$(($(nproc) - 1))}
server_cpu=$((cpu > 0 ? cpu - 1 : cpu))
zip=$(ls "$build"/jalvo-bench-*-win64.zip)

# The programs as a user starts them: nothing of the caller's Qt settings or
# DLL path (scripts/windows/test.sh sets both).
unset WINEPATH $(compgen -e | grep '^WINEQT_' || true)
taskset -cp "$server_cpu" $$ >/dev/null
. "$root/scripts/windows/wine-session.sh"
# One server for every run, up before the first: no run pays for starting it.
wineserver -p

# The program folder as unzipped, with the floors and the watch beside the
# bench, stripped as the bench is.
unzip -q "$zip" -d "$WINEPREFIX/drive_c"
folder=$(ls -d "$WINEPREFIX"/drive_c/jalvo-bench-*-win64)
# (Qt's set-up puts every Windows program at the top of the build.)
for program in minimal_window same_first_frame process_start feed_loop; do
  x86_64-w64-mingw32-strip -o "$folder/$program.exe" "$build/$program.exe"
done
mkdir "$folder/generic"
x86_64-w64-mingw32-strip -o "$folder/generic/first_frame.dll" "$build/bench/first_frame.dll"
report=$WINEPREFIX/drive_c/first-frame.txt
samples=$WINEPREFIX/drive_c/samples.txt

# A start that shows no frame (seen once in some hundreds under Wine, its
# cause unknown) is said and tried again, up to three times.
measure() { # name program [argument] -> "first name cpu_microseconds peak_kib"
  local try status
  for try in 1 2 3; do
    : >"$report"
    status=0
    JALVO_FIRST_FRAME='C:\first-frame.txt' WINEQT_QPA_GENERIC_PLUGINS=firstframe \
      taskset -c "$cpu" timeout 60 wine "$folder/$2" "${@:3}" >/dev/null 2>&1 || status=$?
    if [ -s "$report" ]; then
      echo "first $1 $(cat "$report")"
      return
    fi
    echo "windows_bench.sh: $1 showed no frame (exit status $status, try $try)" >&2
  done
}

summarise() {
  awk -v runs="$runs" -v repetitions="$repetitions" -v wine="$(wine --version)" "$(cat "$root/bench/quantiles.awk")"'
    $1 == "first" { cpu[$2] = cpu[$2] " " $3 / 1000; mib[$2] = mib[$2] " " $4 / 1024 }
    $1 == "value" { us[$2] = us[$2] " " $3 }
    END {
      printf "== %s, the windows platform at 96 dpi: %d runs, %d repetitions\n", wine, runs, repetitions
      printf "%-14s %22s %16s %23s\n", "", "CPU to first frame", "peak RSS", "CPU least, quartiles"
      n = split("bench same label empty process", first, " ")
      for (i = 1; i <= n; i++) {
        c = cpu[first[i]]
        printf "%-14s %19.1f ms %12.1f MiB %7.1f %7.1f %7.1f\n", first[i], quantile(c, 0.5), quantile(mib[first[i]], 0.5),
          quantile(c, 0), quantile(c, 0.25), quantile(c, 0.75)
      }
      for (i = 2; i <= 4; i++)
        printf "bench / %-6s %22.3f %16.3f %7.3f\n", first[i], quantile(cpu["bench"], 0.5) / quantile(cpu[first[i]], 0.5),
          quantile(mib["bench"], 0.5) / quantile(mib[first[i]], 0.5), quantile(cpu["bench"], 0) / quantile(cpu[first[i]], 0)
      printf "process / bench %21.3f\n", quantile(cpu["process"], 0.5) / quantile(cpu["bench"], 0.5)

      printf "\n%-28s %10s %10s %21s\n", "one value, wall clock (us)", "median", "least", "quartiles"
      m = split("EnvoiValeur Floor Peer", value, " ")
      for (i = 1; i <= m; i++)
        printf "%-28s %10.2f %10.2f %10.2f %10.2f\n", value[i], quantile(us[value[i]], 0.5), quantile(us[value[i]], 0),
          quantile(us[value[i]], 0.25), quantile(us[value[i]], 0.75)
      printf "\n%-28s %10s %10s\n", "", "median", "least"
      for (i = 2; i <= m; i++)
        printf "EnvoiValeur / %-14s %10.3f %10.3f\n", value[i], quantile(us["EnvoiValeur"], 0.5) / quantile(us[value[i]], 0.5),
          quantile(us["EnvoiValeur"], 0) / quantile(us[value[i]], 0)

      split("jalvo-bench|the same first frame in plain Qt|window with one label|empty Qt window|a program that does nothing (Wine alone)", named, "|")
      print "\n| | CPU to first frame, median | least | quartiles | peak RSS |\n|---|---|---|---|---|"
      for (i = 1; i <= n; i++)
        printf "| %s |%s %.1f MiB |\n", named[i], spread(cpu[first[i]], 1, " ms"), quantile(mib[first[i]], 0.5)
      for (i = 2; i <= 4; i++)
        printf "| bench / %s |%s | %.2f |\n", tolower(substr(named[i], 1, 1)) substr(named[i], 2),
          ratios(cpu["bench"], cpu[first[i]]), quantile(mib["bench"], 0.5) / quantile(mib[first[i]], 0.5)
      split("`EnvoiValeur` + repaint|floor|peer", named, "|")
      print "\n| one value (µs) | median | least | quartiles |\n|---|---|---|---|"
      for (i = 1; i <= m; i++)
        printf "| %s |%s\n", named[i], spread(us[value[i]], 1, "")
      for (i = 2; i <= m; i++)
        printf "| bench / %s |%s |\n", named[i], ratios(us["EnvoiValeur"], us[value[i]])
    }'
}

# A first round unmeasured: the files read once, Wine's services started.
subjects=(bench same label empty process)
start() { # subject
  case $1 in
    bench) measure bench jalvo-bench.exe ;;
    same) measure same same_first_frame.exe ;;
    label) measure label minimal_window.exe --label ;;
    empty) measure empty minimal_window.exe ;;
    process) measure process process_start.exe ;;
  esac
}
for subject in "${subjects[@]}"; do start "$subject" >/dev/null; done
for run in $(seq "$runs"); do
  # Each run starts with the next subject, so none always comes first.
  for i in "${!subjects[@]}"; do start "${subjects[(run + i) % ${#subjects[@]}]}"; done
done >"$samples"
taskset -c "$cpu" wine "$folder/feed_loop.exe" "$repetitions" 2>/dev/null | tr -d '\r' | sed 's/^/value /' >>"$samples"
summarise <"$samples"
