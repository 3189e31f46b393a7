#!/usr/bin/env bash
# Checks the zip's licences from what it holds, so nothing ships without its
# notice: each DLL and the program by their import tables (every DLL they
# load is Windows' own or in the zip with its notice), the libraries Qt's
# configuration built into its DLLs, and the font built into the program,
# each named in THIRD-PARTY.txt with its licence text.
#   scripts/windows/licence-check.sh [build folder]
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build-windows}
zip=$(ls "$build"/jalvo-bench-*-win64.zip)
qt=$("$root/scripts/windows/qt-cache.sh" --prefix)
wine_dlls=/usr/lib/x86_64-linux-gnu/wine/x86_64-windows
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unzip -q "$zip" -d "$work"
folder=$(echo "$work"/jalvo-bench-*-win64)
notices=$(tr -d '\r' <"$folder/THIRD-PARTY.txt")

failures=0
fail() { echo "licence-check: FAILED: $*" >&2; failures=$((failures + 1)); }

# The notice each shipped binary needs, by its name.
notice_of() {
  case ${1,,} in
    jalvo-bench.exe) echo LICENSE.txt ;;
    qt6*.dll | platforms/q*.dll | styles/q*.dll | imageformats/q*.dll) echo licences/Qt/LGPL-3.0-only.txt licences/Qt/QT-SOURCE.txt ;;
    libstdc++-6.dll | libgcc_s_seh-1.dll) echo licences/MinGW/gcc-mingw-w64-x86-64-posix-runtime.txt ;;
    libwinpthread-1.dll) echo licences/MinGW/mingw-w64-x86-64-dev.txt ;;
    *) return 1 ;;
  esac
}

# The program's own licence is the project's, in Windows' line ends.
cmp -s <(tr -d '\r' <"$folder/LICENSE.txt") "$root/LICENSE" || fail "LICENSE.txt is not the project's LICENSE"

shipped=$(cd "$folder" && find . -iname '*.dll' -o -iname '*.exe' | sed 's|^\./||' | sort)
for binary in $shipped; do
  if files=$(notice_of "$binary"); then
    for file in $files; do [ -s "$folder/$file" ] || fail "$binary ships without $file"; done
  else
    fail "$binary ships with no known notice"
  fi
  for dll in $(x86_64-w64-mingw32-objdump -p "$folder/$binary" | awk '/DLL Name:/ { print $3 }'); do
    lower=${dll,,}
    # API sets (api-ms-*, ext-ms-*) and the DLLs Wine rebuilds are Windows' own.
    case $lower in api-ms-* | ext-ms-*) continue ;; esac
    [ -e "$wine_dlls/$lower" ] && continue
    grep -qixF "$dll" <<<"$(basename -a $shipped)" || fail "$binary loads $dll, which is neither Windows' nor in the zip"
  done
done

# A library built into Qt's DLLs: Qt's feature for it is on and its system
# variant off. Its notice: the name and the licence file of Qt's attribution.
feature() { # name: 1 or -1, from the cached Qt's configuration headers
  grep -rhE "^#define QT_FEATURE_$1 " "$qt/include" | awk '{ print $3; exit }'
}
bundled=(
  "zlib:system_zlib:src/3rdparty/zlib"
  "regularexpression:system_pcre2:src/3rdparty/pcre2"
  "freetype:system_freetype:src/3rdparty/freetype"
  "harfbuzz:system_harfbuzz:src/3rdparty/harfbuzz-ng"
  "png:system_png:src/3rdparty/libpng"
  "jpeg:system_jpeg:src/3rdparty/libjpeg"
)
for row in "${bundled[@]}"; do
  IFS=: read -r on system source <<<"$row"
  # zlib has no feature of its own: without the system one, Qt builds its copy.
  [ "$on" = zlib ] || [ "$(feature "$on")" = 1 ] || continue
  [ "$(feature "$system")" != 1 ] || continue
  # The JPEG library lives in a plugin of its own: only if that plugin ships.
  [ "$on" != jpeg ] || grep -q '^imageformats/qjpeg.dll$' <<<"$shipped" || continue
  json=$qt/licences/attributions/$source/qt_attribution.json
  [ -f "$json" ] || { fail "the Qt cache has no attribution for $source"; continue; }
  field() { perl -MJSON::PP -e 'local $/; my $j = JSON::PP->new->loose->decode(<STDIN>);
    print((ref $j eq "ARRAY" ? $j->[0] : $j)->{$ARGV[0]} // "")' "$1" <"$json"; }
  name=$(field Name)
  version=$(field Version)
  licence=$(field LicenseFile)
  first_line=$(grep -m1 '[[:alnum:]]' "$(dirname "$json")/$licence" | tr -d '\r')
  grep -qxF "$name${version:+ $version}" <<<"$notices" ||
    fail "Qt's DLLs hold $name, which THIRD-PARTY.txt does not name"
  grep -qF -- "$first_line" <<<"$notices" || fail "THIRD-PARTY.txt lacks the licence of $name ($licence)"
  echo "licence-check: $name, built into Qt's DLLs, has its notice"
done

# The font inside the program (Qt's resources keep file names in UTF-16). Read
# whole: grep -q would end the pipe early, and pipefail take strings' SIGPIPE
# for no match.
if grep -q '^LiberationSans' <<<"$(strings -el "$folder/jalvo-bench.exe")"; then
  grep -q '^Liberation Sans' <<<"$notices" && grep -q 'SIL OPEN FONT LICENSE Version 1.1' <<<"$notices" ||
    fail "jalvo-bench.exe holds Liberation Sans, whose licence THIRD-PARTY.txt lacks"
  echo "licence-check: Liberation Sans, built into jalvo-bench.exe, has its notice"
fi

[ "$failures" -eq 0 ] || exit 1
echo "licence-check: every binary of $(basename "$zip") ships with its notice ($(wc -w <<<"$shipped") binaries)"
