#!/usr/bin/env bash
# Photographs the window for the README: builds it, starts it on a virtual X
# display and writes docs/window.png (the options panel as it opens),
# docs/information_panel.png (after a click on the bare background), and the
# options dialog as Generate opens it for a PDF and for an OPML outline
# (docs/options_dialog_pdf.png, docs/options_dialog_opml.png); then on a
# 1024 x 600 screen with a window manager, the whole screen with the PDF's
# dialog (docs/options_dialog_small.png), and on a larger one the dialog with
# a good and a bad dates file, an unknown holiday code and an unknown zone,
# three problems listed under the page (docs/options_dialog_problems.png).
# Usage: packaging/screenshots.sh [build dir]   (needs Xvfb, xdotool, ImageMagick, openbox)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

if [ "${1:-}" != --on-display ] && [ "${1:-}" != --on-small-display ] && [ "${1:-}" != --with-problems ]; then
  build=${1:-$root/build/screenshots}
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DMWV_BUILD_TESTS=OFF -DMWV_BUILD_BENCH=OFF >/dev/null
  cmake --build "$build" -j2 --target mwvcalgen names_icu dates_icalendar zone_rules pdf_cairo
  mkdir -p "$root/docs"
  # A display of our own, so nothing else on the screen can get in the picture.
  xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" \
    "${BASH_SOURCE[0]}" --on-display "$build"
  xvfb-run --auto-servernum --server-args="-screen 0 1024x600x24" \
    "${BASH_SOURCE[0]}" --on-small-display "$build"
  exec xvfb-run --auto-servernum --server-args="-screen 0 1024x768x24" \
    "${BASH_SOURCE[0]}" --with-problems "$build"
fi
build=$2

if [ "$1" != --on-display ]; then
  cd "$(mktemp -d)"
  printf '08-06 Dentist at 10\n08-06 Birthday of Ada\n' >good.txt
  printf '08-06 Party\nnot a date\n' >bad.txt
  openbox >/dev/null 2>&1 &
  manager=$!
  sleep 1
  "$build/options_window/mwvcalgen" &
  program=$!
  trap 'kill "$program" "$manager" 2>/dev/null || true' EXIT
  shown() { timeout 30 xdotool search --sync --onlyvisible --name "$1" | head -n 1; }
  shown '^Mindweave year planner$' >/dev/null
  xdotool mousemove 0 0
  sleep 1
  xdotool key Return
  shown '^Save calendar as \.\.\.$' >/dev/null
  sleep 0.5
  xdotool key Tab
  xdotool type PDF
  xdotool key Return
  dialog=$(shown '^Planner options$')
  sleep 2
  if [ "$1" = --on-small-display ]; then
    import -window root "$root/docs/options_dialog_small.png"
    echo "wrote docs/options_dialog_small.png"
    exit 0
  fi
  # The dates files through Add..., two names at once in its file dialog.
  xdotool key alt+a
  shown '^Add special dates$' >/dev/null
  sleep 0.5
  xdotool type '"good.txt" "bad.txt"'
  xdotool key Return
  sleep 1
  xdotool key alt+i
  sleep 0.3
  xdotool type --delay 80 'DE-BY, XX'
  sleep 0.8
  xdotool key alt+t
  sleep 0.3
  xdotool key ctrl+a
  xdotool type --delay 80 'Mars/Olympus'
  sleep 0.8
  # The language's list again, so no offers are open in the picture.
  xdotool key alt+l
  sleep 1.5
  import -window "$dialog" "$root/docs/options_dialog_problems.png"
  echo "wrote docs/options_dialog_problems.png"
  exit 0
fi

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
