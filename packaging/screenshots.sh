#!/usr/bin/env bash
# Photographs the window for the README: builds it, starts it on a virtual X
# display and writes docs/window.png (the options panel as it opens) and
# docs/information_panel.png (after a click on the bare background).
# Usage: packaging/screenshots.sh [build dir]   (needs Xvfb, xdotool, ImageMagick)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

if [ "${1:-}" != --on-display ]; then
  build=${1:-$root/build/screenshots}
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DMWV_BUILD_TESTS=OFF -DMWV_BUILD_BENCH=OFF >/dev/null
  cmake --build "$build" -j2 --target mwvcalgen
  mkdir -p "$root/docs"
  # A display of our own, so nothing else on the screen can get in the picture.
  exec xvfb-run --auto-servernum --server-args="-screen 0 640x480x24" \
    "${BASH_SOURCE[0]}" --on-display "$build"
fi
build=$2

"$build/options_window/mwvcalgen" &
program=$!
trap 'kill "$program" 2>/dev/null || true' EXIT

window=$(xdotool search --sync --onlyvisible --name '^Mindweave year planner$' | head -n 1)
# Keep the pointer off the window so no hint pops up over it.
xdotool mousemove 0 0
sleep 1.5
import -window "$window" "$root/docs/window.png"

# Bare background: left of the output format buttons, below the preview.
xdotool mousemove --window "$window" 20 142 click 1
xdotool mousemove 0 0
sleep 1.5
import -window "$window" "$root/docs/information_panel.png"

# The panels differ almost everywhere; a blinking caret alone changes a few pixels.
changed=$(compare -metric AE "$root/docs/window.png" "$root/docs/information_panel.png" null: 2>&1 || true)
if [ "${changed%%[!0-9]*}" -lt 5000 ] 2>/dev/null || [ -z "${changed%%[!0-9]*}" ]; then
  echo "the click on the background did not turn to the information panel" >&2
  exit 1
fi

echo "wrote docs/window.png and docs/information_panel.png"
