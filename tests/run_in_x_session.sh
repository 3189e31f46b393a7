#!/usr/bin/env bash
# Runs a command on its own X server (Xvfb) in a D-Bus session whose AT-SPI
# bus is up before the command starts (atspi_session.sh). With
# --window-manager, openbox manages the screen first, so that new windows are
# mapped and activated as on a desktop.
#   run_in_x_session.sh [--window-manager] COMMAND [ARGS...]
set -euo pipefail
source "$(dirname "$0")/../scripts/x-session-functions.sh"
if [ "${1:-}" = --window-manager ]; then
  shift
  x_session_start --window-manager
else
  x_session_start
fi

"$(dirname "$0")/atspi_session.sh" "$@"
