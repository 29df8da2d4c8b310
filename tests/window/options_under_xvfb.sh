#!/usr/bin/env bash
# The real program on a virtual X server, driven with the keyboard alone: the
# save dialog's type list set to PDF, then in the options dialog Alt+L, de,
# Enter (which picks Deutsch from the offers), Enter (OK), and the message box
# closed with Enter. The PDF written must be German:
# its day pages read "Freitag". Exit 77 (skipped) without the tools.
set -u
program=$(realpath "$1")
for tool in xvfb-run xdotool pdftotext; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool is missing: skipped"; exit 77; }
done
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT

# shellcheck disable=SC2016
xvfb-run -a -s "-screen 0 1024x768x24" env -u QT_QPA_PLATFORMTHEME bash -c '
  set -u
  cd "$2"
  "$1" 2>/dev/null & pid=$!
  trap "kill $pid 2>/dev/null" EXIT
  # Waits for a window of that exact title to be shown; its id, or failure.
  shown() { timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1; }
  shown "Mindweave year planner" >/dev/null || { echo "no window"; exit 1; }
  sleep 0.5
  xdotool key Return
  shown "Save calendar as \.\.\." >/dev/null || { echo "no save dialog"; exit 1; }
  sleep 0.3
  # The name, then the type list, which Tab reaches next; typing picks an item.
  xdotool type plan
  xdotool key Tab
  xdotool type PDF
  xdotool key Return
  shown "Planner options" >/dev/null || { echo "no options dialog"; exit 1; }
  sleep 0.3
  xdotool key alt+l
  xdotool type de
  sleep 0.3
  xdotool key Return
  sleep 0.3
  xdotool key Return
  # The message that the file was written.
  for _ in $(seq 120); do [ -s plan.pdf ] && xdotool search --onlyvisible --name "^mwvcalgen\$" >/dev/null && break; sleep 0.5; done
  sleep 0.3
  xdotool key Return
  for _ in $(seq 20); do kill -0 $pid 2>/dev/null || break; [ -n "$(xdotool search --onlyvisible --name "^mwvcalgen\$")" ] || break; sleep 0.2; done
' drive "$program" "$folder" || exit 1

[ -s "$folder/plan.pdf" ] || { echo "no plan.pdf was written"; ls -la "$folder"; exit 1; }
text=$(pdftotext "$folder/plan.pdf" -) || exit 1
grep -q "Freitag" <<<"$text" || { echo "plan.pdf has no Freitag"; exit 1; }
if grep -q "Friday" <<<"$text"; then echo "plan.pdf still has Friday"; exit 1; fi
echo "plan.pdf is a German planner"
