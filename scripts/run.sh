#!/usr/bin/env bash
# Builds the program and runs it: the window on a display; the command-line
# generator when options are given, or its help when there is no display.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

(
  cd "$root"
  scripts/install-deps.sh
  cmake --preset release >/dev/null
  cmake --build --preset release
) >&2

cli="$root/build/release/cli/mwvcalgen-cli"
if [ $# -gt 0 ]; then
  exec "$cli" "$@"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "No display for the window; the command-line generator does the same work:" >&2
  echo >&2
  exec "$cli" --help
fi
exec "$root/build/release/options_window/mwvcalgen"
