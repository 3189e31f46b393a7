#!/usr/bin/env bash
# Installs the Debian 12 packages the Windows cross-build, its tests under Wine
# and its installer need. Only what is missing is installed.
set -euo pipefail

packages=(
  # Qt and the bench for Windows
  g++-mingw-w64-x86-64-posix ninja-build dpkg-dev googletest
  # the tests under Wine, in an X server with a window manager
  wine64 wine fonts-wine xvfb xauth openbox x11-utils xdotool imagemagick
  # the two downloads, with Qt's French texts
  nsis zip qt6-translations-l10n
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
