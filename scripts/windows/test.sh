#!/usr/bin/env bash
# Runs the Windows build's GoogleTest and QtTest programs under Wine, on the
# "windows" platform in an X server with a window manager, then the installer.
#   scripts/windows/test.sh [build folder]
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build-windows}
qt=$("$root/scripts/windows/qt-cache.sh" --prefix)
. "$root/scripts/windows/wine-session.sh"

# The DLLs the test programs load, from where they were built.
WINEPATH="$(winepath -w "$qt/bin");$(winepath -w /usr/lib/gcc/x86_64-w64-mingw32/12-posix);$(winepath -w /usr/x86_64-w64-mingw32/lib)"
export WINEPATH
# One program at a time: each activates its window, and they share a display.
ctest --test-dir "$build" --output-on-failure -j 1 --timeout 300
"$root/scripts/windows/installer-check.sh" "$build"
