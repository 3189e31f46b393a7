#!/usr/bin/env bash
# Runs COMMAND as this very process, recorded first for the suite's check
# that it ends (scripts/test-records.sh): for a program started where no
# script records it, as CMake's execute_process starts one.
#   recorded.sh COMMAND [ARGS...]
source "$(dirname "$0")/../scripts/test-records.sh"
record_process $$
exec "$@"
