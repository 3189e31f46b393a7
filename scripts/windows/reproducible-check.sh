#!/usr/bin/env bash
# Builds the program and its two downloads twice, from two copies of the
# source in two folders of different names (copied now, so with new file
# times), against the one Qt cache, and compares the downloads byte for byte;
# with a third build folder given, its downloads too.
#   scripts/windows/reproducible-check.sh [work folder [build folder]]
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
work=${1:-$root/build-windows/reproducible}
third=${2:-}
fail() { echo "reproducible-check: FAILED: $*" >&2; exit 1; }

SOURCE_DATE_EPOCH=$(git -C "$root" log -1 --format=%ct)
export SOURCE_DATE_EPOCH
rm -rf "$work"
builds=()
for copy in a a-longer-folder-name; do
  mkdir -p "$work/$copy/source"
  (cd "$root" && git ls-files -z --cached --others --exclude-standard | tar --null -T - -cf -) |
    tar -xmf - -C "$work/$copy/source"
  "$work/$copy/source/scripts/windows/build.sh" "$work/$copy/build" -DBUILD_TESTING=OFF >"$work/$copy/build.log" 2>&1 ||
    fail "the build in $work/$copy failed (see $work/$copy/build.log)"
  builds+=("$work/$copy/build")
done
[ -z "$third" ] || builds+=("$third")

same=0
for download in jalvo-bench-*-win64.zip jalvo-bench-*-setup.exe; do
  first=$(ls "${builds[0]}"/$download)
  for other in "${builds[@]:1}"; do
    if cmp "$first" "$other/$(basename "$first")"; then
      same=$((same + 1))
    else
      echo "reproducible-check: $(basename "$first") differs between ${builds[0]} and $other" >&2
    fi
  done
  echo "reproducible-check: $(basename "$first") $(sha256sum <"$first" | cut -c1-64)"
done
[ "$same" -eq $((2 * (${#builds[@]} - 1))) ] || fail "the downloads are not the same from every build"

# Nor does any shipped file name a folder of this machine: the source, the
# build or the Qt cache (whose DLLs were built elsewhere and installed there).
qt=$("$root/scripts/windows/qt-cache.sh" --prefix)
stage=$(ls -d "${builds[0]}"/packaging/windows/jalvo-bench-*-win64)
for folder in "$work/a/source" "${builds[0]}" "$(dirname "$qt")"; do
  named=$(grep -rlaF "$folder" "$stage" || true)
  [ -z "$named" ] || fail "$(echo $named) name $folder"
done
echo "reproducible-check: the zip and the setup are the same bit for bit from ${#builds[@]} builds"
