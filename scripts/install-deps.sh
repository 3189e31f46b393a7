#!/usr/bin/env bash
# Installs the Debian 12 packages a command needs:
#   install-deps.sh run    building and running the bench
#   install-deps.sh test   the same, and the tools every test uses
#   install-deps.sh windows  the same as run, and the Windows cross-build,
#                            its tests under Wine and its installer
# Only what is missing is installed; apt-get update runs once, before the
# first install. Without root and without sudo, it names what to install.
set -euo pipefail

run_packages=(
  # build
  cmake g++ make qt6-base-dev qt6-base-dev-tools libgl-dev
  # sans fonts that stand in for "MS Sans Serif" (Nimbus Sans, then DejaVu
  # Sans), Qt's own texts in French
  fonts-urw-base35 fonts-dejavu-core qt6-translations-l10n
)
test_packages=(
  # tests, fuzzing, benchmarks
  libgtest-dev libbenchmark-dev clang libclang-rt-14-dev clang-format
  # screenshots and start-up measures under a real X server
  xvfb xauth openbox imagemagick x11-utils xdotool
  # the "us intl" keyboard with dead keys, for typing through the input method
  x11-xkb-utils
  # launcher and metainfo validators, the Debian package and its checks
  desktop-file-utils appstream dpkg-dev file debhelper lintian
  # the accessibility bridge, checked as a screen reader sees it
  dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0
)

windows_packages=(
  # Qt and the bench for Windows
  g++-mingw-w64-x86-64-posix ninja-build dpkg-dev googletest
  # the tests under Wine, in an X server with a window manager
  wine64 wine fonts-wine xvfb xauth openbox x11-utils xdotool imagemagick
  # the two downloads, their icon, and the free sans the program falls back to
  # where Windows has none of its faces
  nsis zip icoutils fonts-liberation2
)

case ${1:-} in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  windows) packages=("${run_packages[@]}" "${windows_packages[@]}") ;;
  *) echo "usage: $0 run|test|windows" >&2; exit 2 ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "install-deps: not root and no sudo; as root, run:" >&2
    echo "  apt-get install --no-install-recommends ${missing[*]}" >&2
    exit 1
  fi
  sudo_cmd=(sudo)
fi
echo "Installing: ${missing[*]}"
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
