#!/usr/bin/env bash
# Builds the Debian source and binary packages from a clean clone of the
# committed sources and checks them with lintian: no error and no warning.
# Builds with JOBS jobs (make's JOBS=N), 4 when unset.
#   debian_package.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1 work=$2 jobs=${JOBS:-4}
rm -rf "$work"
mkdir -p "$work"
git clone --quiet "$source_dir" "$work/jalvo-bench"
(cd "$work/jalvo-bench" && dpkg-buildpackage -us -uc -j"$jobs" >"$work/build.log" 2>&1) ||
  { tail -n 40 "$work/build.log"; exit 1; }
ls "$work"/jalvo-bench_*.dsc "$work"/jalvo-bench_*.tar.* "$work"/jalvo-bench_*.deb "$work"/jalvo-bench-dbgsym_*.deb
lintian --fail-on error,warning --pedantic -I "$work"/jalvo-bench_*.changes
