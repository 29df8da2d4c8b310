#!/usr/bin/env bash
# Builds the program and runs it: the window on a display; the command-line
# generator when options are given or there is no display.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release

if [ $# -gt 0 ] || { [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; }; then
  [ $# -eq 0 ] && echo "No display: running the command-line generator (see --help)." >&2
  exec build/release/cli/mwvcalgen-cli "$@"
fi
exec build/release/options_window/mwvcalgen
