#!/usr/bin/env bash
# Photographs the window for the README: builds it, starts it on a virtual X
# display and writes docs/window.png (the options panel as it opens),
# docs/information_panel.png (after a click on the bare background), and the
# options dialog as Generate opens it for a PDF and for an OPML outline
# (docs/options_dialog_pdf.png, docs/options_dialog_opml.png).
# Usage: packaging/screenshots.sh [build dir]   (needs Xvfb, xdotool, ImageMagick)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

if [ "${1:-}" != --on-display ]; then
  build=${1:-$root/build/screenshots}
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DMWV_BUILD_TESTS=OFF -DMWV_BUILD_BENCH=OFF >/dev/null
  cmake --build "$build" -j2 --target mwvcalgen names_icu dates_icalendar zone_rules pdf_cairo
  mkdir -p "$root/docs"
  # A display of our own, so nothing else on the screen can get in the picture.
  exec xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" \
    "${BASH_SOURCE[0]}" --on-display "$build"
fi
build=$2

# Its save dialog opens on the current folder; nothing is written there.
cd "$(mktemp -d)"
"$build/options_window/mwvcalgen" &
program=$!
trap 'kill "$program" 2>/dev/null || true' EXIT

# The id of the shown window of that exact title. xdotool's search fails now
# and then when a window goes away while it looks (BadWindow), so it is asked again.
shown() {
  local id
  for _ in $(seq 150); do
    if id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1) && [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.2
  done
  echo "no window '$1' was shown" >&2
  return 1
}

window=$(shown '^Mindweave year planner$')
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

# Back to the options panel, then Generate: the save dialog's type list (Tab
# from the name) picks the format by its first letters, and Enter opens the
# options dialog, which Esc closes again without writing.
xdotool key Escape
sleep 0.5
for format in PDF OPML; do
  # With no window manager, no one hands the focus back when a dialog closes.
  xdotool windowfocus --sync "$window"
  xdotool key Return
  shown '^Save calendar as \.\.\.$' >/dev/null
  sleep 0.5
  xdotool key Tab
  xdotool type "$format"
  xdotool key Return
  dialog=$(shown '^Planner options$')
  xdotool mousemove 0 0
  sleep 1.5
  picture="$root/docs/options_dialog_$(tr '[:upper:]' '[:lower:]' <<<"$format").png"
  import -window "$dialog" "$picture"
  xdotool key Escape
  sleep 0.5
done

echo "wrote docs/window.png, docs/information_panel.png, docs/options_dialog_pdf.png and docs/options_dialog_opml.png"
