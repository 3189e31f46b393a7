#!/usr/bin/env bash
# Installs the setup under Wine, then opens the installed program as Windows 10
# and as Windows 11 (Wine's Version), in light mode and in dark mode
# (AppsUseLightTheme = 0), at start-up and with 150 sent by hand: each window
# must be the one of Windows 10 in light mode, pixel for pixel. The plain Qt
# window of the start-up floor, opened the same ways, must differ, or Wine and
# Qt never took Windows 11 or its dark mode and the comparison proves nothing.
# Wine before 10 has no Windows 11: asked for it, it reports an older Windows,
# and the check says so and is skipped.
#   scripts/windows/windows11-check.sh [build folder [shots folder]]
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build-windows}
shots=${2:-$build/windows11}
. "$root/scripts/windows/wine-session.sh"
unset WINEPATH # the installed program finds its DLLs by itself

fail() { echo "windows11-check: FAILED: $*" >&2; exit 1; }

# As Wine reports it: "Microsoft Windows 10.0.22000", the build last.
windows_as() {
  wine reg add 'HKCU\Software\Wine' /v Version /t REG_SZ /d "$1" /f >/dev/null 2>&1
  wineserver -w
  wine cmd /c ver 2>/dev/null | tr -d '\r' | grep -o '[0-9][0-9.]*[0-9]' | tail -1
}
dark_mode() { # 0 light, 1 dark
  wine reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize' \
    /v AppsUseLightTheme /t REG_DWORD /d $((1 - $1)) /f >/dev/null 2>&1
  wineserver -w
}

reported=$(windows_as win11)
[ "${reported##*.}" -ge 22000 ] 2>/dev/null || {
  echo "windows11-check: skipped: $(wine --version) has no Windows 11 (asked for win11, it reports ${reported:-nothing})"
  exit 0
}

mkdir -p "$shots"
setup=$(ls "$build"/jalvo-bench-*-setup.exe)
folder="$WINEPREFIX/drive_c/users/$(id -un)/AppData/Local/Programs/Jalvo Bench"
wine "$setup" /S
[ -f "$folder/jalvo-bench.exe" ] || fail "no jalvo-bench.exe in $folder"
# The floor beside a copy of the program's DLLs and plugins, outside the
# installed folder.
plain=$session_dir/plain
cp -a "$folder" "$plain"
cp "$build/same_first_frame.exe" "$plain/"

# program shot [send]: the window once drawn, or after 150 sent by clicks and
# keys (client pixels at 96 dpi: "Manuel", the value box, "Go Jallvo").
shoot() {
  wine "$1" >/dev/null 2>&1 &
  local pid=$! window
  window=$(wait_window "$pid" 'Test Jalvo Zorvane' 60) || fail "$1 opened no window"
  xdotool windowmove --sync "$window" 20 20 && sleep 1
  if [ "${3:-}" = send ]; then
    xdotool mousemove --window "$window" 168 108 click 1 && sleep 0.3
    xdotool mousemove --window "$window" 256 108 click 1 && sleep 0.3
    xdotool key ctrl+a && xdotool type --delay 50 150 && sleep 0.3
    xdotool mousemove --window "$window" 344 108 click 1 && sleep 1
  fi
  import -window "$window" "$2"
  [ "${3:-}" != send ] || import -window root -crop 1280x290+0+0 "${2%.png}-screen.png"
  xdotool windowactivate --sync "$window" key alt+F4
  wait "$pid" || true
  wineserver -w
}
differing() { compare -metric AE "$1" "$2" null: 2>&1 || true; }

# Each desktop: Wine's Version, dark mode.
desktops=("win10 0" "win10 1" "win11 0" "win11 1")
for desktop in "${desktops[@]}"; do
  read -r version dark <<<"$desktop"
  name=$version-$([ "$dark" = 1 ] && echo dark || echo light)
  windows_as "$version" >/dev/null
  dark_mode "$dark"
  shoot "$folder/jalvo-bench.exe" "$shots/$name.png"
  shoot "$folder/jalvo-bench.exe" "$shots/$name-150.png" send
  shoot "$plain/same_first_frame.exe" "$shots/$name-plain.png"
done

for name in win11-light win11-dark; do
  plain_differ=$(differing "$shots/win10-light-plain.png" "$shots/$name-plain.png")
  echo "windows11-check: a plain Qt window as $name: $plain_differ pixels differ from Windows 10's"
  [ "$plain_differ" != 0 ] || fail "a plain Qt window as $name is Windows 10's: Wine or Qt did not take it"
done
plain_differ=$(differing "$shots/win11-light-plain.png" "$shots/win11-dark-plain.png")
[ "$plain_differ" != 0 ] || fail "a plain Qt window is the same in Windows 11's dark mode: Qt did not take it"

failed=0
for name in win10-dark win11-light win11-dark; do
  for shot in "" -150; do
    differ=$(differing "$shots/win10-light$shot.png" "$shots/$name$shot.png")
    echo "windows11-check: the installed program as $name${shot:+, 150 sent}: $differ pixels differ from win10-light's"
    [ "$differ" = 0 ] || {
      echo "windows11-check: FAILED: $shots/$name$shot.png is not $shots/win10-light$shot.png" >&2
      failed=1
    }
  done
done
[ "$failed" = 0 ] || exit 1
echo "windows11-check: as Windows 10 and 11, light and dark, the installed program draws one window ($shots)"
