#!/usr/bin/env bash
# Installs the Debian 12 packages the bench needs to build, run and test.
# Only what is missing is installed; apt-get update runs once, before the first install.
set -euo pipefail

packages=(
  # build
  cmake g++ make qt6-base-dev qt6-base-dev-tools libgl-dev
  # tests, fuzzing, benchmarks
  libgtest-dev libbenchmark-dev clang libclang-rt-14-dev
  # sans fonts that stand in for "MS Sans Serif": Nimbus Sans, then DejaVu Sans
  fonts-urw-base35 fonts-dejavu-core
  # screenshots and start-up measures under a real X server
  xvfb xauth openbox imagemagick x11-utils xdotool
  # launcher and metainfo validators, packaging
  desktop-file-utils appstream dpkg-dev file
  # the accessibility bridge, checked as a screen reader sees it
  dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0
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
