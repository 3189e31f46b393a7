#!/usr/bin/env bash
# Installs the Debian packages a command needs, on Debian 12 or 13:
#   install-deps.sh run      building and running the bench
#   install-deps.sh test     the same, and the tools every test uses
#   install-deps.sh windows  the same as run, and the Windows cross-build,
#                            its tests under Wine and its installer
#   install-deps.sh deb      the Debian package's Build-Depends, and lintian
#   install-deps.sh list SET prints the names of a set, one a line
#   install-deps.sh undo [-y] purges the packages it installed, and deletes
#                            the .deb files apt downloaded for them
# Only what is missing is installed; apt-get update runs once, before the
# first install. Without root and without sudo, it names what to install.
# What each install added (the packages, those apt pulled in too, and the
# downloaded .deb files) is recorded, with apt's output, in
# $XDG_STATE_HOME/jalvo-bench (~/.local/state/jalvo-bench), where a reboot
# keeps them; undo takes only those, never what the machine had before.
# Each name is kept in one place: what the package needs to build and to run
# is read from debian/control; the tools are named here.
set -euo pipefail
source_dir=$(cd "$(dirname "$0")/.." && pwd)

# The names of one relation field of debian/control: the first of each set of
# alternatives, without versions, architectures nor substitutions.
control_field() {
  awk -v field="$1" '
    $0 ~ "^" field ":" { taking = 1; sub("^" field ":", ""); print; next }
    /^[^ \t]/ { taking = 0 }
    taking' "$source_dir/debian/control" |
    tr ',' '\n' | sed -e 's/|.*//' -e 's/([^)]*)//g' -e 's/\[[^]]*\]//g' -e 's/<[^>]*>//g' |
    tr -d ' \t' | grep -v -e '^$' -e '^\${'
}

# debhelper provides the debhelper-compat level the package asks for.
build_depends() { control_field Build-Depends | sed 's/^debhelper-compat$/debhelper/'; }

run_packages=(
  # the compiler, and what the package builds with (but debhelper), needs
  # and recommends
  g++ make
  $(build_depends | grep -vx debhelper)
  $(control_field Depends) $(control_field Recommends)
  # the sans font that stands in for "MS Sans Serif" after Nimbus Sans
  fonts-dejavu-core
)
test_packages=(
  # tests, fuzzing, benchmarks, and the benchmarks' instruction counts
  libgtest-dev libbenchmark-dev clang libclang-rt-dev clang-format valgrind
  # the gauge core built and tested as a 32-bit program (googletest: its sources)
  g++-multilib googletest
  # screenshots and start-up measures under a real X server
  xvfb xauth openbox imagemagick x11-utils xdotool
  # X resources set as desktop settings daemons set them (xrdb)
  x11-xserver-utils
  # the "us intl" keyboard with dead keys, for typing through the input method
  x11-xkb-utils
  # launcher and metainfo validators, the Debian package's checks (and the
  # deb set)
  desktop-file-utils appstream dpkg-dev file
  # the accessibility bridge, checked as a screen reader sees it
  dbus at-spi2-core python3-pyatspi gir1.2-atspi-2.0
  # the window on Qt's native Wayland platform, under a headless compositor
  weston qt6-wayland
  # a dark desktop's colours, as qt6ct hands them to a Qt program
  qt6ct
  # the Orca screen reader, speaking through espeak-ng into no sound card
  orca speech-dispatcher speech-dispatcher-espeak-ng
)

# Liberation 2's faces: fonts-liberation2 on Debian 12 (whose fonts-liberation
# is version 1), fonts-liberation from 13 (fonts-liberation2 an empty
# transitional package).
liberation2=fonts-liberation
[ "$(. /etc/os-release && echo "${VERSION_CODENAME:-}")" != bookworm ] || liberation2=fonts-liberation2
windows_packages=(
  # Qt and the bench for Windows
  g++-mingw-w64-x86-64-posix ninja-build dpkg-dev googletest
  # the tests under Wine, in an X server with a window manager
  wine64 wine fonts-wine xvfb xauth openbox x11-utils xdotool imagemagick
  # the two downloads (and unzip, which their checks read the zip with), their
  # icon, and the free sans the program falls back to where Windows has none
  # of its faces
  nsis zip unzip icoutils "$liberation2"
)

# `make deb`: the Build-Depends, which apt resolves itself from
# debian/control, and lintian.
deb_tools=(lintian)

usage() { echo "usage: $0 run|test|windows|deb, $0 list run|test|windows|deb, or $0 undo [-y]" >&2; exit 2; }
set_packages() {
  case $1 in
    run) packages=("${run_packages[@]}") ;;
    test) packages=("${run_packages[@]}" $(build_depends) "${deb_tools[@]}" "${test_packages[@]}") ;;
    windows) packages=("${run_packages[@]}" "${windows_packages[@]}") ;;
    deb) packages=($(build_depends) "${deb_tools[@]}") ;;
    *) usage ;;
  esac
  mapfile -t packages < <(printf '%s\n' "${packages[@]}" | sort -u)
}

state=${XDG_STATE_HOME:-$HOME/.local/state}/jalvo-bench
installed_record=$state/installed-packages
debs_record=$state/downloaded-debs
log=$state/install-deps.log
# apt's download folder, as apt is configured.
eval "$(apt-config shell archives Dir::Cache::archives/d)"
installed() {
  dpkg-query -W -f='${db:Status-Abbrev} ${binary:Package}\n' 2>/dev/null | awk '$1 == "ii" { print $2 }' | LC_ALL=C sort
}
downloaded() { find "$archives" -maxdepth 1 -name '*.deb' -printf '%f\n' 2>/dev/null | LC_ALL=C sort; }
# The lines of a record that are also in the current state.
still() { LC_ALL=C comm -12 <(LC_ALL=C sort -u "$1" 2>/dev/null) -; }

# sudo when not root; without either, prints the commands to run as root.
sudo_cmd=()
need_root() {
  [ "$(id -u)" -ne 0 ] || return 0
  if command -v sudo >/dev/null; then
    sudo_cmd=(sudo)
    return 0
  fi
  echo "install-deps: not root and no sudo; as root, run:" >&2
  printf '  %s\n' "$@" >&2
  exit 1
}

undo() {
  local names debs
  mapfile -t names < <(installed | still "$installed_record")
  mapfile -t debs < <(downloaded | still "$debs_record")
  if [ ${#names[@]} -eq 0 ] && [ ${#debs[@]} -eq 0 ]; then
    echo "install-deps: nothing to undo: $state records no package nor .deb file still here"
    rm -f "$installed_record" "$debs_record"
    return 0
  fi
  need_root "apt-get purge ${names[*]}" "cd $archives && rm ${debs[*]}"
  echo "Purging the ${#names[@]} packages install-deps.sh installed ($installed_record)," \
    "and deleting the ${#debs[@]} .deb files apt downloaded for them"
  [ ${#names[@]} -eq 0 ] || "${sudo_cmd[@]}" apt-get "$@" purge "${names[@]}"
  [ ${#debs[@]} -eq 0 ] || (cd "$archives" && "${sudo_cmd[@]}" rm -f -- "${debs[@]}")
  rm -f "$installed_record" "$debs_record"
}

if [ "${1:-}" = list ]; then
  set_packages "${2:-}"
  printf '%s\n' "${packages[@]}"
  exit 0
fi
if [ "${1:-}" = undo ]; then
  shift
  undo "$@"
  exit 0
fi
set_packages "${1:-}"

# For deb, apt settles the Build-Depends itself (versions, the
# debhelper-compat virtual package) from debian/control: apt-get build-dep.
build_deps=no
checked=("${packages[@]}")
if [ "$1" = deb ]; then
  checked=("${deb_tools[@]}")
  (cd "$source_dir" && dpkg-checkbuilddeps >/dev/null 2>&1) || build_deps=yes
fi
missing=()
for p in "${checked[@]}"; do
  [ "$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null)" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && [ $build_deps = no ] && exit 0

commands=()
[ $build_deps = no ] || commands+=("apt-get build-dep --no-install-recommends $source_dir/")
[ ${#missing[@]} -eq 0 ] || commands+=("apt-get install --no-install-recommends ${missing[*]}")
need_root "${commands[@]}"
echo "Installing: ${missing[*]}$([ $build_deps = no ] || echo " the Build-Depends")"
# apt's and dpkg's hundreds of lines go to the log, shown only on a failure.
mkdir -p "$state"
echo "== $(date '+%F %T') install-deps.sh $1" >>"$log"
echo "  (apt's output: $log; to remove what it installs: bash scripts/install-deps.sh undo)"
# What this run adds to the packages and to apt's downloads is recorded at
# the end, a failed run's too.
packages_before=$(installed)
debs_before=$(downloaded)
add_to_record() { # record, before, now
  { LC_ALL=C comm -13 <(echo "$2") <(echo "$3"); cat "$1" 2>/dev/null || true; } | sed '/^$/d' | LC_ALL=C sort -u >"$1.new"
  mv "$1.new" "$1"
}
record() {
  add_to_record "$installed_record" "$packages_before" "$(installed)"
  add_to_record "$debs_record" "$debs_before" "$(downloaded)"
}
trap record EXIT
apt_get() {
  "${sudo_cmd[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -y --no-install-recommends "$@" >>"$log" 2>&1 || {
    tail -n 30 "$log" >&2
    echo "install-deps: apt-get $1 failed; its whole output is in $log" >&2
    exit 1
  }
}
apt_get update
[ $build_deps = no ] || apt_get build-dep "$source_dir/"
[ ${#missing[@]} -eq 0 ] || apt_get install "${missing[@]}"
