#!/usr/bin/env bash
# The one way a test drives the bench over the AT-SPI bus: run inside a
# session whose bus is up (run_in_x_session.sh, wayland_session.sh), it
# starts BENCH with Qt's accessibility bridge on and the NAME=VALUE settings,
# runs the driver COMMAND with BENCH_PID set to the bench's process and
# BENCH_STDERR to the file the bench writes its stderr in, then
# fails when the bench did not live through the driver (and shows what the
# bench wrote on stderr), when a sanitizer reported on the bench's stderr,
# or, with --said, when the bench never wrote TEXT there; it ends the bench
# by its PID. tests/CMakeLists.txt adds each such
# test with bus_test().
#   bench_on_bus.sh [--said TEXT] BENCH [NAME=VALUE...] -- COMMAND [ARGS...]
set -euo pipefail
source "$(dirname "$0")/../scripts/test-records.sh"
said=
if [ "${1:-}" = --said ]; then
  said=$2
  shift 2
fi
bench=$1
shift
settings=()
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  settings+=("$1")
  shift
done
[ $# -gt 1 ] || { echo "usage: $0 [--said TEXT] BENCH [NAME=VALUE...] -- COMMAND [ARGS...]" >&2; exit 2; }
shift

errors=$(recorded_mktemp)
env QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "${settings[@]}" "$bench" >/dev/null 2>"$errors" &
bench_pid=$!
record_process $bench_pid
trap 'rm -f "$errors"' EXIT # set after the start, which would inherit it
status=0
BENCH_PID=$bench_pid BENCH_STDERR=$errors "$@" || status=$?
if ! kill $bench_pid 2>/dev/null; then
  echo "the bench ended before the test did; it wrote:" >&2
  cat "$errors" >&2
  status=1
fi
wait $bench_pid 2>/dev/null || true
if grep -q -e 'runtime error' -e 'Sanitizer' "$errors"; then
  echo "a sanitizer reported on the bench:" >&2
  cat "$errors" >&2
  status=1
fi
if [ -n "$said" ] && ! grep -qF -- "$said" "$errors"; then
  echo "the bench never said \"$said\"; it wrote:" >&2
  cat "$errors" >&2
  status=1
fi
exit $status
