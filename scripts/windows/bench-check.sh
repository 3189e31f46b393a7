#!/usr/bin/env bash
# Runs the Windows benchmark once, as briefly as it allows (one run, one
# repetition), and checks that it printed every subject, the ratios and the
# Markdown rows; never its figures.
#   scripts/windows/bench-check.sh [build folder]
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build-windows}
out=$("$root/bench/windows_bench.sh" "$build" 1 1)

expect() { # what, pattern
  grep -Eq "$2" <<<"$out" || { printf 'bench-check: FAILED: %s\n%s\n' "$1" "$out" >&2; exit 1; }
}
for who in bench same label empty process; do
  expect "the first frame of $who" "^$who +[0-9.]+ ms +[0-9.]+ MiB( +[0-9.]+){3}$"
done
for other in same label empty; do
  expect "bench / $other" "^bench / $other +[0-9.]+ +[0-9.]+ +[0-9.]+$"
done
for who in EnvoiValeur Floor Peer; do
  expect "the value of $who" "^$who( +[0-9.]+){4}$"
done
for other in Floor Peer; do
  expect "EnvoiValeur / $other" "^EnvoiValeur / $other +[0-9.]+ +[0-9.]+$"
done
expect "the start-up rows" '^\| jalvo-bench \| [0-9.]+ ms \| [0-9.]+ ms \| [0-9.]+–[0-9.]+ ms \| [0-9.]+ MiB \|$'
expect "the start-up ratio rows" '^\| bench / the same first frame in plain Qt \| [0-9.]+ \| [0-9.]+ \| \| [0-9.]+ \|$'
expect "the value rows" '^\| `EnvoiValeur` \+ repaint \| [0-9.]+ \| [0-9.]+ \| [0-9.]+–[0-9.]+ \|$'
expect "the value ratio rows" '^\| bench / floor \| [0-9.]+ \| [0-9.]+ \| \|$'
echo "bench-check: ok"
