#!/usr/bin/env bash
# Cross-builds the bench and its tests for Windows against the cached Qt, then
# the two downloads: jalvo-bench-<version>-win64.zip and -setup.exe.
#   scripts/windows/build.sh [build folder [CMake options...]]
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build-windows}
shift $(($# > 0 ? 1 : 0))
jobs=${JOBS:-$(nproc)}
qt=$("$root/scripts/windows/qt-cache.sh")
multiarch=$(gcc -dumpmachine | sed 's/-pc-/-/')
# One time for everything that records one: the last commit's, or, outside a
# git checkout, the date of the project's latest Debian changelog entry.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct 2>/dev/null) ||
    SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$root/debian/changelog" -STimestamp)
fi
export SOURCE_DATE_EPOCH

# Qt's toolchain file finds Qt wherever the cache is and loads the project's own.
# The plugins' targets, which the packaging installs, are loaded with Qt's
# modules: Debian's Qt from 6.8 on turns that off unless told.
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_TOOLCHAIN_FILE="$qt/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/mingw-w64.cmake" -DQT_SKIP_AUTO_PLUGIN_INCLUSION=OFF \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$multiarch/cmake" \
  -DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/wine "$@"
cmake --build "$build" -j "$jobs"
cmake --build "$build" --target windows-packages
ls -l "$build"/jalvo-bench-*-win64.zip "$build"/jalvo-bench-*-setup.exe
