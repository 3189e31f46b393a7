#!/usr/bin/env bash
# Runs a script the README names as a newcomer would, from the source folder,
# as briefly as it allows, and checks what it leaves.
#   named_scripts_test.sh SOURCE_DIR BUILD_DIR screenshot|startup|feed_bench|sweep_cpu|instructions
set -euo pipefail
source "$(dirname "$0")/../scripts/test-records.sh"
source_dir=$1 build=$2 script=$3
cd "$source_dir"
work=$(recorded_mktemp -d)
trap 'rm -rf "$work"' EXIT
unset QT_QPA_PLATFORM

expect() { # what, output, pattern
  grep -Eq "$3" <<<"$2" || { printf 'FAIL: %s\n%s\n' "$1" "$2" >&2; exit 1; }
}

case $script in
  screenshot)
    # The program by default, as the README runs it.
    scripts/screenshot.sh "$work/shot.png"
    expect "a 1280x290 PNG" "$(identify -format '%m %wx%h' "$work/shot.png")" '^PNG 1280x290$'
    # More than a blank screen: the window with its gauge and controls.
    expect "the window drawn" "$(identify -format '%k' "$work/shot.png")" '^([2-9][0-9]|[0-9]{3,})$'
    # Without a tool, as after `make run` alone, it names the tool, the package
    # dpkg says the tool is from, and a set that holds that package.
    for tool in Xvfb xdotool; do
      package=$(dpkg -S "$(command -v "$tool")" | cut -d: -f1)
      bin=$work/without-$tool
      mkdir "$bin"
      for dir in ${PATH//:/ }; do ln -s "$dir"/* "$bin"/ 2>/dev/null || true; done
      rm "$bin/$tool"
      said=$(PATH=$bin scripts/screenshot.sh "$work/none.png" 2>&1) && said="exit code 0: $said"
      expect "no $tool: the tool, its package and the test set" "$said" \
        "^screenshot: .*no $tool \\(package $package\\).* bash scripts/install-deps.sh test "
      expect "the test set holding $package" "$(bash scripts/install-deps.sh list test)" "^$package\$"
    done
    ;;
  startup)
    # The table docs/benchmarks.md pastes: every subject's row and ratios.
    out=$(bench/startup.sh "$build" 1)
    ms='[0-9.]+ ms'
    for who in jalvo-bench "the same first frame in plain Qt" "window with one label" "empty Qt window"; do
      expect "the $who row" "$out" "^\| $who \| $ms \| $ms \| [0-9.]+–$ms \| [0-9.]+ MiB \|$"
    done
    for other in "the same first frame" "window with one label" "empty window"; do
      expect "the ratios to the $other" "$out" "^\| bench / $other( \| [0-9.]+){2} \| \| [0-9.]+ \|$"
    done
    ;;
  feed_bench)
    out=$(bench/feed_bench.sh "$build" 1)
    for platform in offscreen Xvfb; do
      expect "a $platform run" "$out" "^== $platform$"
    done
    for who in EnvoiValeur Floor Peer; do
      expect "the spread of $who" "$out" "^$who( +[0-9.]+){4}$"
    done
    # The table docs/benchmarks.md pastes: both platforms on each row.
    spread='( \| [0-9.]+){2} \| [0-9.]+–[0-9.]+'
    for who in '`EnvoiValeur` \+ repaint' floor peer; do
      expect "the $who row" "$out" "^\| $who($spread){2} \|$"
    done
    for other in floor peer; do
      expect "the ratios to the $other" "$out" "^\| bench / $other( \| [0-9.]+){2} \|( \| [0-9.]+){2} \| \|$"
    done
    ;;
  sweep_cpu)
    # The table docs/benchmarks.md pastes.
    out=$(bench/sweep_cpu.sh "$build" 1)
    ms='[0-9.]+ ms'
    for who in jalvo-bench "QProgressBar peer" floor; do
      expect "the $who row" "$out" "^\| $who \| $ms \| $ms \| [0-9.]+–$ms \|$"
    done
    for other in peer floor; do
      expect "the ratios to the $other" "$out" "^\| bench / $other( \| [0-9.]+){2} \| \|$"
    done
    ;;
  instructions)
    # The table docs/benchmarks.md pastes.
    out=$(bench/instructions.sh "$build")
    for who in '`EnvoiValeur` \+ repaint' floor; do
      expect "the value of the $who" "$out" "^\| one value, $who \| [0-9]{3},[0-9]00 \|( [0-9.]+)? \|$"
    done
    for who in jalvo-bench "the same first frame in plain Qt" "window with one label" "empty Qt window"; do
      expect "the first frame of the $who" "$out" "^\| to the first frame, $who \| [0-9.]+ million \|( [0-9.]+)? \|$"
    done
    ;;
  *) echo "usage: $0 SOURCE_DIR BUILD_DIR screenshot|startup|feed_bench|sweep_cpu|instructions" >&2; exit 2 ;;
esac
echo "$script: ok"
