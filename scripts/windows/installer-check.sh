#!/usr/bin/env bash
# Installs the Windows build silently under Wine, opens the program from its
# Start-menu shortcut, sends 150 by hand with real clicks and keys, checks the
# gauge drew it, then uninstalls silently and checks nothing is left.
#   scripts/windows/installer-check.sh [build folder] [screenshot.png]
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build-windows}
shot=${2:-$build/windows-manual-150.png}
setup=$(ls "$build"/jalvo-bench-*-setup.exe)
. "$root/scripts/windows/wine-session.sh"
unset WINEPATH # the installed program finds its DLLs by itself

fail() { echo "installer-check: FAILED: $*" >&2; exit 1; }

profile=$WINEPREFIX/drive_c/users/$(id -un)
folder="$profile/AppData/Local/Programs/Jalvo Bench"
shortcut="$profile/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Banc de test Jalvo.lnk"

wine "$setup" /S
[ -f "$folder/jalvo-bench.exe" ] || fail "no jalvo-bench.exe in $folder"
[ -f "$shortcut" ] || fail "no Start-menu shortcut"
echo "installer-check: installed silently in $folder"

wine start /wait "$(winepath -w "$shortcut")" >/dev/null 2>&1 &
program=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name 'Test Jalvo Zorvane' | head -n 1) ||
  fail "the installed program opened no window"
xdotool windowmove --sync "$window" 20 20 && sleep 1

# Client pixels at 96 dpi: "Manuel", the value box, "Go Jallvo".
xdotool mousemove --window "$window" 168 108 click 1 && sleep 0.3
xdotool mousemove --window "$window" 256 108 click 1 && sleep 0.3
xdotool key ctrl+a && xdotool type --delay 50 150 && sleep 0.3
xdotool mousemove --window "$window" 344 108 click 1 && sleep 1
import -window root -crop 1280x290+0+0 "$shot"

# Between MIN 300 and MAX 100, 150 fills the gauge's right quarter in green.
pixel() { import -window "$window" png:- | convert png:- -format "%[pixel:p{$1,$2}]" info:; }
[ "$(pixel 1150 33)" = "srgb(0,255,0)" ] || fail "the gauge's right end is $(pixel 1150 33), not green"
[ "$(pixel 300 33)" != "srgb(0,255,0)" ] || fail "the gauge is green at its left end too"
echo "installer-check: the installed program drew 150 sent by clicks and keys ($shot)"

xdotool windowactivate --sync "$window" key alt+F4
wait "$program"
# start returns once the shortcut is opened: wait for the program itself.
for _ in $(seq 100); do pgrep -f 'Jalvo Bench.jalvo-bench\.exe' >/dev/null || break; sleep 0.2; done
! pgrep -f 'Jalvo Bench.jalvo-bench\.exe' >/dev/null || fail "the program did not end on closing its window"
wine "$folder/uninstall.exe" /S
# The uninstaller hands over to a copy of itself in the temporary folder.
for _ in $(seq 100); do [ -e "$folder" ] || break; sleep 0.2; done
[ ! -e "$folder" ] || fail "the uninstaller left $folder: $(ls "$folder")"
[ ! -e "$shortcut" ] || fail "the uninstaller left the shortcut"
echo "installer-check: uninstalled silently, nothing left"
