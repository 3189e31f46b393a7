#!/usr/bin/env bash
# The package names are kept once: debian/control for what the package builds
# with, needs and recommends, scripts/install-deps.sh for the tools. Checks
# that the script's sets hold what debian/control names, that every name is a
# Debian package, that each package the README and docs/ name is in a set,
# that `make deb` installs the deb set, not the test set, and that with the
# test and deb sets installed (make check installs them first) the script
# calls neither apt-get nor sudo.
#   package_sets_test.sh SOURCE_DIR
set -euo pipefail
source "$(dirname "$0")/../scripts/test-records.sh"
source_dir=$1
cd "$source_dir"
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }
list() { bash scripts/install-deps.sh list "$1"; }

# A field of debian/control, read apart from the script's own reading.
field() {
  python3 - "$1" <<'PY'
import re, sys
text = open("debian/control").read()
for match in re.finditer(r"^" + re.escape(sys.argv[1]) + r":(.*(?:\n[ \t].*)*)", text, re.M):
    for relation in match.group(1).split(","):
        name = re.sub(r"\(.*?\)|\[.*?\]|<.*?>", "", relation.split("|")[0]).strip()
        if name and not name.startswith("${"):
            print(name)
PY
}

# The packages apt knows here, from its local lists, and those installed.
known=$( (apt-cache pkgnames; dpkg-query -W -f='${Package}\n') | sort -u)
is_package() { grep -qx -- "$1" <<<"$known"; }

for set in run test windows deb; do
  names=$(list "$set") || { fail "install-deps.sh list $set failed"; continue; }
  [ -n "$names" ] || fail "the $set set is empty"
  for name in $names; do
    is_package "$name" || fail "the $set set names $name, which is no Debian package"
  done
done

in_set() { grep -qx -- "$2" <<<"$(list "$1")"; }
for name in $(field Depends) $(field Recommends); do
  in_set run "$name" || fail "debian/control needs $name at run time, the run set lacks it"
done
for name in $(field Build-Depends); do
  [ "$name" = debhelper-compat ] && name=debhelper
  in_set deb "$name" || fail "debian/control builds with $name, the deb set lacks it"
  in_set test "$name" || fail "the package test builds with $name, the test set lacks it"
  [ "$name" = debhelper ] || in_set run "$name" || fail "the build needs $name, the run set lacks it"
done
for name in $(list run) $(list deb); do
  in_set test "$name" || fail "the test set does not hold $name of the run and deb sets"
done

# Every backquoted name of the README and docs/ that is a Debian package is in
# a set (names with a "-" or a digit: a lone word such as `main` names code),
# but the packages built here, which dpkg knows once the README's
# `sudo apt install ../jalvo-bench_1.0.0_amd64.deb` is done.
own=$(sed -n 's/^Package:[ \t]*//p' debian/control)
all=$(for set in run test windows deb; do list $set; done | sort -u)
for word in $(cat README.md docs/*.md | grep -o '`[a-z0-9][a-z0-9.+-]*`' | tr -d '`' | grep '[-0-9]' | sort -u); do
  is_package "$word" || continue
  ! grep -qx -- "$word" <<<"$own" || continue
  grep -qx "$word" <<<"$all" || fail "the README or docs/ name the package $word, which no set holds"
done

# make deb installs the deb set only.
installs=$(make -s --no-print-directory -n deb | grep -o 'install-deps.sh [a-z]*' || true)
[ "$installs" = "install-deps.sh deb" ] || fail "make deb runs '$installs', not install-deps.sh deb alone"

# Installed, the sets are left alone: apt-get and sudo stand-ins say if called.
shims=$(recorded_mktemp -d)
trap 'rm -rf "$shims"' EXIT
for tool in apt-get sudo; do
  printf '#!/bin/sh\necho "%s $*" >>"%s/called"\nexit 1\n' "$tool" "$shims" >"$shims/$tool"
  chmod +x "$shims/$tool"
done
for set in test deb; do
  rc=0
  PATH=$shims:$PATH bash scripts/install-deps.sh "$set" >/dev/null 2>&1 || rc=$?
  if [ -e "$shims/called" ]; then
    fail "install-deps.sh $set, with the set installed, ran $(paste -sd ';' "$shims/called")"
  elif [ $rc -ne 0 ]; then
    fail "install-deps.sh $set failed with the set installed"
  fi
  rm -f "$shims/called"
done

# An install and its undo against a stand-in dpkg database and apt: the undo
# purges what the install added (the missing names of the set, a dependency
# apt pulled in) and deletes the .deb files apt downloaded for them, and keeps
# what was there before or came after; the log and the record are kept in
# $XDG_STATE_HOME.
fake=$shims/fake
mkdir -p "$fake/bin" "$fake/archives"
printf '%s\n' build-essential cmake g++ make >"$fake/db"
touch "$fake/archives/the-users-own_1_all.deb"
printf 'Dir::Cache::archives "%s/archives/";\n' "$fake" >"$fake/apt.conf"
cat >"$fake/bin/dpkg-query" <<SH
#!/bin/sh
# -W -f=FORMAT [NAME]: a name's status, or every package's
if [ \$# -ge 3 ]; then grep -qx -- "\$3" "$fake/db" && printf 'install ok installed'; exit 0; fi
sed 's/^/ii  /' "$fake/db"
SH
cat >"$fake/bin/apt-get" <<SH
#!/bin/sh
while [ "\$#" -gt 0 ] && [ "\${1#-}" != "\$1" ]; do shift; done
command=\$1 && shift
case \$command in
  install) for name; do echo "\$name" >>"$fake/db" && touch "$fake/archives/\${name}_1_amd64.deb"; done
    echo a-dependency >>"$fake/db" ;;
  purge) for name; do sed -i "/^\$name\\\$/d" "$fake/db"; done ;;
esac
SH
printf '#!/bin/sh\nexec "$@"\n' >"$fake/bin/sudo"
chmod +x "$fake/bin/"*
before=$(sort "$fake/db")
fake_run() { PATH=$fake/bin:$PATH APT_CONFIG=$fake/apt.conf XDG_STATE_HOME=$fake/state bash scripts/install-deps.sh "$@"; }
said=$(fake_run run) || fail "install-deps.sh run failed against a stand-in apt: $said"
grep -q 'bash scripts/install-deps.sh undo' <<<"$said" || fail "install-deps.sh run does not say how to undo it: $said"
[ -s "$fake/state/jalvo-bench/install-deps.log" ] || fail "install-deps.sh run kept no log in \$XDG_STATE_HOME/jalvo-bench"
added=$(comm -13 <(echo "$before") <(sort "$fake/db") | paste -sd ' ')
[ "$added" = "$( (comm -13 <(echo "$before") <(list run); echo a-dependency) | sort | paste -sd ' ')" ] ||
  fail "the stand-in install added $added"
echo installed-after >>"$fake/db"
said=$(fake_run undo -y) || fail "install-deps.sh undo failed against a stand-in apt: $said"
[ "$(sort "$fake/db")" = "$(printf '%s\n' "$before" installed-after | sort)" ] ||
  fail "the undo left $(sort "$fake/db" | paste -sd ' ') of $(echo "$before" | paste -sd ' ') and installed-after"
[ "$(ls "$fake/archives")" = the-users-own_1_all.deb ] || fail "the undo left the downloads $(ls "$fake/archives" | paste -sd ' ')"

exit $failed
