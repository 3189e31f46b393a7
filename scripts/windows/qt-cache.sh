#!/usr/bin/env bash
# Qt for Windows, built once from Debian's own qt6-base source package (the
# host Qt's exact version) into a cache folder outside the tree, and printed.
#   scripts/windows/qt-cache.sh          builds the cache if needed, prints its prefix
#   scripts/windows/qt-cache.sh --prefix prints the prefix only
# The folder is keyed by the Qt version and a hash of the configure options and
# the toolchain; it counts as complete only once its stamp, written last, is
# there. Anything else under that name is removed and rebuilt. A build says
# where its log is (kept beside the folder), shows the log's last step once a
# minute, and says the time it took.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
toolchain=$here/../../cmake/mingw-w64.cmake
cache=${JALVO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/jalvo-bench}
jobs=${JOBS:-$(nproc)}
multiarch=$(gcc -dumpmachine | sed 's/-pc-/-/')

die() { echo "qt-cache: $*" >&2; exit 1; }

qt_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev 2>/dev/null) ||
  die "the host Qt (qt6-base-dev) is not installed: run 'make deps' first"

# Only what the bench uses: Core, Gui, Widgets and Test, the Windows platform
# plugin and styles. The wintab sources are not in Debian's tarball, hence no
# tablet events; Direct2D stays on because qwindows.dll does not link without it.
options=(
  -release -shared -nomake examples -nomake tests -no-opengl
  -qt-zlib -qt-pcre -qt-freetype -qt-harfbuzz -qt-libpng -qt-libjpeg
  -no-feature-network -no-feature-sql -no-feature-xml -no-feature-concurrent -no-dbus
  -no-feature-printsupport -no-feature-tabletevent -no-zstd -no-icu -no-pkg-config
)
# Reproducible DLLs: no link time in the PE headers, no build or cache folder
# in them (the source and build trees are mapped to fixed names, and Qt is
# configured for a fixed prefix, then installed into the cache), and the
# source package's own date for whatever records a time.
link_flags="-Wl,--no-insert-timestamp"
configured_prefix=/opt/jalvo-bench-qt
key=$( { printf '%s\n' "${options[@]}" "$link_flags" "$configured_prefix" file-prefix-map; cat "$toolchain"; x86_64-w64-mingw32-g++-posix --version 2>/dev/null | head -1; } |
  sha256sum | cut -c1-12)
prefix=$cache/qt-$qt_version-$key
stamp=$prefix/.complete

if [ "${1:-}" = --prefix ]; then
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache"
exec 9>"$cache/.lock"
flock 9
if [ -f "$stamp" ]; then
  echo "$prefix"
  exit 0
fi

work=$cache/work-$qt_version-$key
log=$prefix.log
rm -rf "$prefix" "$work"
mkdir -p "$work/apt/lists/partial" "$work/apt/cache/archives/partial" "$work/apt/parts" "$work/src"
: >"$log"
started=$SECONDS
took() { printf '%d min %02d s' $((($SECONDS - started) / 60)) $((($SECONDS - started) % 60)); }
echo "qt-cache: building Qt $qt_version for Windows (-j $jobs), its log in $log" >&2
# Once a minute, the time so far and the log's last step: ninja's [done/total]
# line once the build runs. Its pause is a process of its own, ended with it.
(
  trap 'kill $pause 2>/dev/null; exit 0' TERM
  while :; do
    sleep 60 &
    pause=$!
    wait $pause
    step=$(tail -n 50 "$log" | grep '^\[[0-9]*/[0-9]*\]' | tail -n 1) || step=$(tail -n 1 "$log")
    echo "qt-cache: $(took): ${step:0:100}" >&2
  done
) &
progress=$!
trap 'kill $progress 2>/dev/null; wait $progress 2>/dev/null || true' EXIT

# A deb-src entry for each of the machine's own Debian entries (those naming
# this release), in a private apt configuration: the system's is never edited.
codename=$(. /etc/os-release && echo "${VERSION_CODENAME:-}")
[ -n "$codename" ] || die "no release codename in /etc/os-release"
for f in /etc/apt/sources.list.d/*.sources; do
  [ -f "$f" ] || continue
  awk -v rel="$codename" -v RS= -v ORS='\n\n' '
    /(^|\n)Types:[^\n]*deb( |\n|$)/ && $0 ~ ("(^|\n)Suites:[^\n]*" rel) && !/(^|\n)Enabled: *no/ {
      sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src"); sub(/^\n/, ""); print }' "$f"
done >"$work/apt/parts/debian.sources"
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
  [ -f "$f" ] || continue
  awk -v rel="$codename" '$1 == "deb" && index($0, " " rel) { $1 = "deb-src"; print }' "$f"
done >"$work/apt/sources.list"
[ -s "$work/apt/parts/debian.sources" ] || [ -s "$work/apt/sources.list" ] ||
  die "the apt sources name no Debian '$codename' entry to fetch the qt6-base source from"

apt_private=(
  -o Dir::Etc::SourceList="$work/apt/sources.list" -o Dir::Etc::SourceParts="$work/apt/parts"
  -o Dir::State::Lists="$work/apt/lists" -o Dir::Cache="$work/apt/cache" -o Debug::NoLocking=1
)
echo "qt-cache: fetching qt6-base $qt_version source" >&2
apt-get "${apt_private[@]}" update >>"$log" 2>&1 && ! grep -qE '^(E:|W: (Failed|Some index))' "$log" ||
  die "cannot reach the Debian archive for the source index (see $log)"
(cd "$work/src" && apt-get "${apt_private[@]}" source --download-only "qt6-base=$qt_version") >>"$log" 2>&1 ||
  die "the archive has no qt6-base $qt_version source package (see $log)"
dpkg-source -x "$work"/src/qt6-base_*.dsc "$work/qtbase" >>"$log" 2>&1 ||
  die "cannot unpack the qt6-base source (see $log)"

# Qt's installed toolchain file includes this one by path: keep it in the prefix.
mkdir -p "$prefix"
cp "$toolchain" "$prefix/mingw-w64.cmake"
mkdir -p "$work/build"
SOURCE_DATE_EPOCH=$(dpkg-parsechangelog -l "$work/qtbase/debian/changelog" -STimestamp)
export SOURCE_DATE_EPOCH
map="-ffile-prefix-map=$work/qtbase=/qtbase -ffile-prefix-map=$work/build=/qtbase-build"
echo "qt-cache: configuring and building in $work" >&2
(cd "$work/build" && "$work/qtbase/configure" -prefix "$configured_prefix" -xplatform win32-g++ -qt-host-path /usr \
  "${options[@]}" -- -G Ninja -DCMAKE_TOOLCHAIN_FILE="$prefix/mingw-w64.cmake" \
  -DQT_HOST_PATH_CMAKE_DIR="/usr/lib/$multiarch/cmake" -DCMAKE_C_FLAGS="$map" -DCMAKE_CXX_FLAGS="$map" \
  -DCMAKE_SHARED_LINKER_FLAGS="$link_flags" -DCMAKE_MODULE_LINKER_FLAGS="$link_flags" \
  -DCMAKE_EXE_LINKER_FLAGS="$link_flags") >>"$log" 2>&1 ||
  die "Qt configure failed (see $log)"
cmake --build "$work/build" -j "$jobs" >>"$log" 2>&1 || die "Qt build failed (see $log)"
cmake --install "$work/build" --prefix "$prefix" >>"$log" 2>&1 || die "Qt install failed (see $log)"

# What a user needs to rebuild these Qt libraries: the licences and the exact source.
mkdir -p "$prefix/licences"
cp "$work"/qtbase/LICENSES/* "$work"/qtbase/LICENSE.* "$prefix/licences/" 2>/dev/null || true
{
  echo "Qt $qt_version (Core, Gui, Widgets, the windows platform and vista style plugins) for Windows x86-64"
  echo
  echo "Built from Debian's source package qt6-base, version $qt_version"
  echo "(apt-get source qt6-base=$qt_version), with $(x86_64-w64-mingw32-g++-posix --version | head -1),"
  echo "configured with:"
  echo "  -xplatform win32-g++ -qt-host-path /usr ${options[*]}"
  echo "  -- -G Ninja -DCMAKE_TOOLCHAIN_FILE=mingw-w64.cmake (the bench's cmake/mingw-w64.cmake)"
  echo "  with the compiler flag -ffile-prefix-map (source and build folders mapped to"
  echo "  /qtbase and /qtbase-build), the link flag $link_flags, -prefix $configured_prefix"
  echo "  (installed elsewhere) and SOURCE_DATE_EPOCH=$SOURCE_DATE_EPOCH, for reproducible DLLs"
  echo
  echo "Qt is licensed under the GNU LGPL version 3 (LGPL-3.0-only.txt here, with"
  echo "GPL-3.0-only.txt it builds on): you may replace these DLLs with your own build."
} >"$prefix/licences/QT-SOURCE.txt"

# The bundled libraries' notices: each attribution file Qt's source has, with
# the licence files it names, kept in the same folders.
(cd "$work/qtbase" && find . -name qt_attribution.json -not -path './tests/*' | sort | while read -r json; do
  dir=$(dirname "$json")
  mkdir -p "$prefix/licences/attributions/$dir"
  cp "$json" "$prefix/licences/attributions/$dir/"
  perl -MJSON::PP -e 'local $/; my $j = JSON::PP->new->loose->decode(<STDIN>); for my $e (ref $j eq "ARRAY" ? @$j : ($j)) {
      my $f = $e->{LicenseFile} // $e->{LicenseFiles} // next; print "$_\n" for ref $f ? @$f : ($f) }' <"$json" 2>/dev/null |
    while read -r licence; do
      [ -f "$dir/$licence" ] || continue
      mkdir -p "$(dirname "$prefix/licences/attributions/$dir/$licence")"
      cp "$dir/$licence" "$prefix/licences/attributions/$dir/$licence"
    done || echo "qt-cache: cannot read $json" >&2
done)

rm -rf "$work"
echo "$qt_version $key" >"$stamp"
echo "qt-cache: Qt for Windows built in $(took)" >&2
echo "$prefix"
