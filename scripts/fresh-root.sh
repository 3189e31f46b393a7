#!/usr/bin/env bash
# Runs the README's commands as a newcomer would: on a fresh Debian made with
# debootstrap (build-essential, cmake, git and sudo) from this machine's own
# mirror, as a plain user with sudo, /tmp a tmpfs, in a clone of the commit
# checked out here. After each command it prints the time it took and the
# packages it installed; at the end, the size of the build folders and of
# the Qt for Windows cache.
#   fresh-root.sh RELEASE COMMAND...    e.g. fresh-root.sh trixie 'make check'
# Runs as root. JOBS, when set, is passed to the commands. The root is made
# in a folder of its own, /var/tmp/jalvo-fresh-RELEASE.XXXXXX, so that two
# runs never meet, and removed at the end, its mounts first, even on a
# failure. Two caches are kept between runs, outside the root, in
# $FRESH_ROOT_CACHE (/var/cache/jalvo-bench unless set): debootstrap's
# downloads (debootstrap-RELEASE), and the user's ~/.cache/jalvo-bench
# (user-cache-RELEASE, mounted there for the run: Qt for Windows and the
# tests' fresh Wine prefix, each keyed by its version). Two runs at once
# take two caches.
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 RELEASE COMMAND..." >&2; exit 2; }
release=$1
shift
source_dir=$(cd "$(dirname "$0")/.." && pwd)
cache=${FRESH_ROOT_CACHE:-/var/cache/jalvo-bench}
debs=$cache/debootstrap-$release
home_cache=$cache/user-cache-$release
user=newcomer
die() { echo "fresh-root: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || die "debootstrap, chroot and mount need root"
root=$(mktemp -d "/var/tmp/jalvo-fresh-$release.XXXXXX")
chmod 755 "$root" # the root's own /, which mktemp makes root's alone
commit=$(git -C "$source_dir" rev-parse HEAD)

# The first Debian mirror of this machine's release in its apt sources
# (deb822 .sources, or one-line sources.list), for the root's release.
mirror() {
  local codename
  codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
  {
    { cat /etc/apt/sources.list.d/*.sources || true; } 2>/dev/null | awk -v suite="$codename" 'BEGIN { RS = "" }
      $0 ~ "(^|\n)Types:[^\n]*[ \t]deb([ \t\n]|$)" && $0 ~ "(^|\n)Suites:([^\n]*[ \t])?" suite "([ \t\n]|$)" {
        match($0, /(^|\n)URIs:[ \t]*[^ \t\n]+/); uri = substr($0, RSTART, RLENGTH)
        sub(/^\n?URIs:[ \t]*/, "", uri); print uri }'
    { cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list || true; } 2>/dev/null | sed 's/\[[^]]*\]//' |
      awk -v suite="$codename" '$1 == "deb" && $3 == suite { print $2 }'
  } | sed -n 1p
}

mounted=()
cache_lent=no
cleanup() {
  local pid i
  # What the commands left running in the root (a bus, a speech server)
  # would keep its mounts busy.
  for pid in $(ls /proc | grep -x '[0-9]*'); do
    if [ "$(readlink "/proc/$pid/root" 2>/dev/null)" = "$root" ]; then kill -9 "$pid" 2>/dev/null || true; fi
  done
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do
    umount -R "${mounted[i]}" 2>/dev/null || umount -R -l "${mounted[i]}"
  done
  mounted=()
  # The user's cache goes back to root, as the rest of /var/cache.
  [ "$cache_lent" = no ] || chown -R root:root "$home_cache"
  cache_lent=no
  ! grep -q " $root/" /proc/self/mounts || { echo "fresh-root: $root still has mounts" >&2; return 1; }
  rm -rf --one-file-system "$root"
}
trap cleanup EXIT
in_root() {
  mount "$@"
  mounted+=("${*: -1}")
  mount --make-rslave "${*: -1}"
}
packages() { chroot "$root" dpkg-query -W -f='${db:Status-Abbrev} ${Installed-Size}\n' | awk '/^ii/ { n++; k += $2 } END { printf "%d %d\n", n, k / 1024 }'; }
took() { printf '%d min %02d s' $(($1 / 60)) $(($1 % 60)); }

url=$(mirror)
[ -n "$url" ] || die "no Debian mirror in /etc/apt/sources.list.d/*.sources nor sources.list"
mkdir -p "$debs" "$home_cache"
# The mirror's address is not printed: the output is quoted in the docs.
echo "fresh-root: Debian $release, commit $commit"
start=$SECONDS
debootstrap --cache-dir="$debs" --include=build-essential,cmake,git,sudo "$release" "$root" "$url" \
  >"$root.debootstrap.log" 2>&1 || { tail -n 20 "$root.debootstrap.log"; die "debootstrap failed"; }
rm "$root.debootstrap.log"
echo "fresh-root: debootstrap: $(took $((SECONDS - start)))"
in_root -t proc proc "$root/proc"
in_root --bind /sys "$root/sys"
in_root --bind /dev "$root/dev"
in_root --bind /dev/pts "$root/dev/pts"
in_root -t tmpfs tmpfs "$root/dev/shm"
in_root -t tmpfs -o mode=1777 tmpfs "$root/tmp"
# The machine's name, which the root shares, resolves as on an installed
# Debian (sudo warns otherwise).
echo "127.0.1.1 $(hostname)" >>"$root/etc/hosts"
chroot "$root" useradd --create-home --shell /bin/bash "$user"
echo "$user ALL=(ALL) NOPASSWD:ALL" >"$root/etc/sudoers.d/$user"
chroot "$root" su - "$user" -c 'mkdir -p .cache/jalvo-bench'
cache_lent=yes
chown -R "$(chroot "$root" id -u "$user"):$(chroot "$root" id -g "$user")" "$home_cache"
in_root --bind "$home_cache" "$root/home/$user/.cache/jalvo-bench"
git clone --quiet --no-local "$source_dir" "$root/home/$user/jalvo-bench"
git -C "$root/home/$user/jalvo-bench" checkout --quiet --detach "$commit"
chroot "$root" chown -R "$user:$user" "/home/$user/jalvo-bench"

for command in "$@"; do
  read -r before_n before_mib < <(packages)
  start=$SECONDS
  echo "fresh-root: $command"
  chroot "$root" su - "$user" -c "cd jalvo-bench && ${JOBS:+JOBS=$JOBS }$command" ||
    die "'$command' failed on Debian $release"
  read -r after_n after_mib < <(packages)
  echo "fresh-root: $(cut -d " " -f 1-2 <<<"$command"): $(took $((SECONDS - start)))," \
    "$((after_n - before_n)) packages installed ($((after_mib - before_mib)) MiB)"
done
echo "fresh-root: build folders: $(cd "$root/home/$user/jalvo-bench" && du -sch build* 2>/dev/null | tail -n 1 | cut -f 1)"
cache=$root/home/$user/.cache/jalvo-bench
[ ! -d "$cache" ] || echo "fresh-root: ~/.cache/jalvo-bench: $(du -sh "$cache" | cut -f 1)"
