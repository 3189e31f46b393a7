# shellcheck shell=bash
# Sourced: what a script run by the test suite starts or makes, written down
# in the suite's records folder (JALVO_TEST_RECORDS, which tests/CMakeLists.txt
# sets for every test), and the suite's last test, which checks by those
# records that each one is gone. Outside the suite nothing is written.
#
#   record_process PID   a process this script started: its PID and its start
#                        time, which tell it from a later process given the PID
#   record_temp PATH     a temporary file or folder this script made
#   recorded_mktemp [MKTEMP OPTIONS...]   mktemp, its path recorded
#   records_check        fails, naming each, if a recorded process still runs
#                        or a recorded path is still there; ends and removes
#                        them, and empties the records

record_process() {
  [ -n "${JALVO_TEST_RECORDS:-}" ] || return 0
  local start
  start=$(process_start "$1") || return 0 # ended already
  mkdir -p "$JALVO_TEST_RECORDS"
  echo "$1 $start $(basename "$0")" >>"$JALVO_TEST_RECORDS/processes"
}

record_temp() {
  [ -n "${JALVO_TEST_RECORDS:-}" ] || return 0
  mkdir -p "$JALVO_TEST_RECORDS"
  realpath -m "$1" >>"$JALVO_TEST_RECORDS/temporary"
}

recorded_mktemp() {
  local path
  path=$(mktemp "$@") && record_temp "$path" && echo "$path"
}

# The start time of a running process (in clock ticks since the boot), from
# /proc/PID/stat; fails once it has ended, a zombie included.
process_start() {
  local stat fields
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  read -r -a fields <<<"${stat##*) }" # the fields after the command's name
  [ "${fields[0]}" != Z ] || return 1
  echo "${fields[19]}"
}

records_check() {
  local records=${JALVO_TEST_RECORDS:?} status=0 pid start by path processes=0 paths=0
  if [ -f "$records/processes" ]; then
    while read -r pid start by; do
      processes=$((processes + 1))
      [ "$(process_start "$pid")" = "$start" ] || continue
      echo "left running by $by: $pid, $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)" >&2
      kill -KILL "$pid" 2>/dev/null || true
      status=1
    done <"$records/processes"
  fi
  if [ -f "$records/temporary" ]; then
    while read -r path; do
      paths=$((paths + 1))
      [ -e "$path" ] || continue
      echo "left behind: $path" >&2
      rm -rf "$path"
      status=1
    done <"$records/temporary"
  fi
  rm -f "$records/processes" "$records/temporary"
  echo "$processes processes and $paths temporary paths recorded"
  return $status
}
