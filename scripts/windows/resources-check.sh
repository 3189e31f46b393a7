#!/usr/bin/env bash
# Checks what Windows reads from the shipped jalvo-bench.exe before and
# around running it: the manifest (no elevation, Windows 10 and 11, common
# controls 6, per-monitor DPI awareness v2 as Qt asks for itself), the
# version details in French (language 040C) and an icon of every size
# Explorer and the taskbar ask for.
#   scripts/windows/resources-check.sh [build folder]
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build-windows}
exe=$(ls "$build"/packaging/windows/jalvo-bench-*-win64/jalvo-bench.exe)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "resources-check: FAILED: $*" >&2; failures=$((failures + 1)); }

wrestool -x --raw --type=24 --name=1 "$exe" >"$work/manifest.xml" 2>/dev/null || true
[ -s "$work/manifest.xml" ] || fail "no application manifest (resource 24, 1)"
manifest=$(tr -s ' \n' ' ' <"$work/manifest.xml")
expected=(
  'requestedExecutionLevel level="asInvoker"'
  'supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"'
  'name="Microsoft.Windows.Common-Controls" version="6.0.0.0"'
  '>true/pm</dpiAware>'
  '>PerMonitorV2</dpiAwareness>'
)
for item in "${expected[@]}"; do
  grep -qF -- "$item" <<<"$manifest" || fail "the manifest lacks $item"
done

# Every resource in French, the version details' block and translation too.
languages=$(wrestool -l "$exe" | grep -o -- '--language=[0-9]*' | sort -u)
[ "$languages" = "--language=1036" ] || fail "resources in languages $(echo $languages), not 1036 (040C) alone"
wrestool -x --raw --type=16 "$exe" >"$work/version"
iconv -f UTF-16LE -t UTF-8 "$work/version" 2>/dev/null | tr -d '\0' | grep -q '040C04B0' ||
  fail "the version details are not in the French block 040C04B0"

wrestool -x --type=14 "$exe" >"$work/icon.ico"
sizes=$(icotool -l "$work/icon.ico" | sed -n 's/.*--width=\([0-9]*\).*/\1/p' | sort -n | tr '\n' ' ')
[ "$sizes" = "16 24 32 48 64 256 " ] || fail "the icon has sizes $sizes, not 16 24 32 48 64 256"

[ "$failures" -eq 0 ] || exit 1
echo "resources-check: manifest, French version details and icon sizes ${sizes% } in $(basename "$exe")"
