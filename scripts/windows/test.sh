#!/usr/bin/env bash
# Runs the Windows build's GoogleTest and QtTest programs under Wine, on the
# "windows" platform in an X server with a window manager, the font tests again
# on a Windows without any of the window's faces, then the checks of the
# downloads: their licences, the program's resources, the window at four dpi,
# the installer, the installed window as Windows 11 (where Wine has one), the
# benchmark run once, and the same bits from a second and a third build.
#   scripts/windows/test.sh [build folder]
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build-windows}
qt=$("$root/scripts/windows/qt-cache.sh" --prefix)
windows=$root/scripts/windows
. "$windows/wine-session.sh"

# The DLLs the test programs load, from where they were built (the runtime's
# where the compiler has them), and the font engine the shipped program's
# qt.conf names.
runtime_dir() { dirname "$(realpath "$(x86_64-w64-mingw32-g++-posix -print-file-name="$1")")"; }
WINEPATH="$(winepath -w "$qt/bin");$(winepath -w "$(runtime_dir libstdc++-6.dll)");$(winepath -w "$(runtime_dir libwinpthread-1.dll)")"
export WINEPATH WINEQT_QPA_PLATFORM=windows:fontengine=freetype
# One program at a time: each activates its window, and they share a display.
ctest --test-dir "$build" --output-on-failure -j 1 --timeout 300
# A fresh prefix with no face copied in: the captions still sans, and fitting.
new_wine_prefix "$session_dir/no-faces" --no-faces
WINEPREFIX=$session_dir/no-faces ctest --test-dir "$build" --output-on-failure -j 1 --timeout 300 \
  -R '^(window_font_test|scale_test_.*)$'
WINEPREFIX=$session_dir/no-faces wineserver -w

"$windows/licence-check.sh" "$build"
"$windows/resources-check.sh" "$build"
"$windows/dpi-check.sh" "$build"
"$windows/installer-check.sh" "$build"
"$windows/windows11-check.sh" "$build"
"$windows/bench-check.sh" "$build"
"$windows/reproducible-check.sh" "$build/reproducible" "$build"
