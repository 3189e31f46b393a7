#!/usr/bin/env bash
# Installs the Windows build silently under Wine, opens the program from its
# Start-menu shortcut, sends 150 by hand with real clicks and keys, checks the
# gauge drew it, then uninstalls silently and checks nothing is left, not even
# an empty temporary folder. Then installs again, puts a file of the user's own
# in the program folder, and checks the uninstaller leaves that one alone.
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

key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\JalvoBench'
temp=$(winepath -u "$(wine cmd /c echo %TEMP% 2>/dev/null | tr -d '\r')")
temp_before=$(ls -A "$temp" 2>/dev/null || true)

install() {
  wine "$setup" /S
  [ -f "$folder/jalvo-bench.exe" ] || fail "no jalvo-bench.exe in $folder"
  [ -f "$shortcut" ] || fail "no Start-menu shortcut"
}
# The uninstaller hands over to a copy of itself in the temporary folder:
# wait for every program of this run's own prefix to end.
uninstall() {
  wine "$folder/uninstall.exe" /S
  timeout 60 wineserver -w || fail "the uninstaller did not end"
}

install
# The installed folder holds what the zip holds, each file where it is there.
zip=$(ls "$build"/jalvo-bench-*-win64.zip)
installed=$(cd "$folder" && find . -type f ! -name uninstall.exe | sed 's|^\./||' | sort)
zipped=$(unzip -Z1 "$zip" | sed 's|^[^/]*/||' | grep -v '/$' | sort)
[ "$installed" = "$zipped" ] ||
  fail "the installed files differ from the zip's: $(diff <(echo "$zipped") <(echo "$installed") | grep '^[<>]' | tr '\n' ' ')"
echo "installer-check: installed silently in $folder, the zip's files each in its place"

# "Apps" shows the size from the uninstall entry: about the folder's.
size=$(wine reg query "$key" /v EstimatedSize 2>/dev/null | tr -d '\r' | awk '/EstimatedSize/ { print $3 }')
size=$((${size:-0})) # reg prints it in hexadecimal
actual=$(du -s --apparent-size --block-size=1024 "$folder" | cut -f1)
[ "$size" -ge $((actual * 9 / 10)) ] && [ "$size" -le $((actual * 11 / 10)) ] ||
  fail "EstimatedSize is $size KiB for a folder of $actual KiB"
echo "installer-check: the uninstall entry gives EstimatedSize $size KiB (the folder: $actual KiB)"

# start hands the shortcut to the shell and ends, /wait or not: it never has
# the program's process (Wine 8 then returns 0, Wine 10 returns 3), so the
# program's exit status cannot be seen here.
wine start "$(winepath -w "$shortcut")" >/dev/null 2>&1 || fail "start could not open the shortcut"
# The program's PID is never known to this run: any window of its own display.
window=$(wait_window --any-process 'Test Jalvo Zorvane' 60) ||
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
# The program is the only one this run's private prefix runs: wait for it.
timeout 60 wineserver -w || fail "the program did not end on closing its window"

uninstall
[ ! -e "$folder" ] || fail "the uninstaller left $folder: $(cd "$folder" && find . -mindepth 1 | sort | tr "\\n" " ")"
[ ! -e "$shortcut" ] || fail "the uninstaller left the shortcut"
! wine reg query "$key" >/dev/null 2>&1 || fail "the uninstaller left the uninstall entry"
# What is left to be deleted at the next start of Windows, once it started.
wine wineboot -r >/dev/null 2>&1 || true
timeout 60 wineserver -w || fail "Wine's restart did not end"
temp_after=$(ls -A "$temp" 2>/dev/null || true)
[ "$temp_after" = "$temp_before" ] ||
  fail "the install and uninstall left in the temporary folder: $(comm -13 <(echo "$temp_before") <(echo "$temp_after") | tr '\n' ' ')"
echo "installer-check: uninstalled silently, nothing left"

install
echo "mes réglages" >"$folder/mes-notes.txt"
cp "$folder/libwinpthread-1.dll" "$folder/mon-greffon.dll"
uninstall
left=$(ls -A "$folder" 2>/dev/null | tr '\n' ' ')
[ "$left" = "mes-notes.txt mon-greffon.dll " ] || fail "with the user's files in it, the uninstaller left: ${left:-nothing}"
[ ! -e "$shortcut" ] || fail "the uninstaller left the shortcut"
echo "installer-check: the uninstaller removes its own files by name and keeps the user's"
