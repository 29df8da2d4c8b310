#!/usr/bin/env bash
# The real program on a virtual X server with a window manager, driven with
# the keyboard alone, on a 1024 x 600 screen and at 200% on a 1366 x 768 one:
# - PDF picked in the save dialog for the name dup, with dup.mwv and dup.pdf
#   there: one question about replacing a file, the Generate command's, which
#   names the file it writes (the tests of the core hold its text), and none
#   of the save dialog's own; Yes replaces dup.pdf alone. Then in the options dialog
#   Alt+N and 3 notes pages; Alt+D, Add... and a bad dates file typed into
#   the file dialog, then a good one: the preview shows the good one's date
#   (the dialog's right half changes) while the bad one is listed. Alt+F ticks
#   the left hand with Space, Tab to OK and Space, which the bad file stops;
#   it alone removed, OK writes. dup.pdf has its notes, the good file's date
#   and its tabs on the left; dup.mwv is as it was.
# - an Org outline: Alt+H, the highlighted days' label, then Enter: the
#   window's Monday is still the highlight, as no tick changed.
# Usage: dialog_keys_under_xvfb.sh PROGRAM [SHOTS]; SHOTS: a folder for a
# screenshot of each dialog. Exit 77 (skipped) without the tools.
set -u
program=$(realpath "$1")
shots=${2:-}
for tool in xvfb-run xdotool openbox pdftotext pdfinfo import convert compare; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool is missing: skipped"; exit 77; }
done
[ -z "$shots" ] || shots=$(realpath "$shots")

# shellcheck disable=SC2016
drive='
  set -u
  program=$1 folder=$2 factor=$3 shots=$4
  cd "$folder"
  openbox >/dev/null 2>&1 & wm=$!
  sleep 1
  QT_SCALE_FACTOR=$factor "$program" 2>/dev/null & pid=$!
  trap "kill $pid $wm 2>/dev/null" EXIT
  # The id of a shown window of that exact title.
  shown() { timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" | head -n 1; }
  # Whether one is shown now.
  showing() { [ -n "$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null)" ]; }
  shot() { [ -z "$shots" ] || import -window root "$shots/$1.png"; }
  save() {  # the name, then the type list, which Tab reaches next; typing picks an item
    xdotool key Return
    shown "Save calendar as \.\.\." >/dev/null || { echo "no save dialog"; exit 1; }
    sleep 0.5
    xdotool type "$1"
    xdotool key Tab
    xdotool type "$2"
    sleep 0.3
    xdotool key Return
    for _ in $(seq 50); do showing "Save calendar as \.\.\." || break; sleep 0.2; done
  }
  dates() {  # a dates file added with Add..., its path typed into the file dialog
    xdotool key alt+d Tab space
    shown "Add special dates" >/dev/null || { echo "no file dialog for $1"; exit 1; }
    sleep 0.5
    xdotool type "$1"
    xdotool key Return
    for _ in $(seq 50); do showing "Add special dates" || break; sleep 0.2; done
    sleep 1
  }
  written() {  # the message that the file was written, closed
    for _ in $(seq 120); do [ -s "$1" ] && showing mwvcalgen && break; sleep 0.5; done
    showing mwvcalgen || { echo "no message that $1 was written"; exit 1; }
    sleep 0.3
    xdotool key Return
    sleep 0.5
  }

  shown "Mindweave year planner" >/dev/null || { echo "no window"; exit 1; }
  sleep 0.5
  save dup PDF
  question=$(shown mwvcalgen) || { echo "no question about replacing dup.pdf"; exit 1; }
  sleep 0.5
  # The save dialog asked nothing itself (its own question has its title) and is gone.
  showing "Save calendar as \.\.\." && { echo "the save dialog asked about a file itself"; exit 1; }
  shot "question_$factor"
  xdotool key alt+y
  shown "Planner options" >/dev/null || { echo "no options dialog after one question"; exit 1; }
  showing mwvcalgen && { echo "a second question"; exit 1; }
  sleep 1
  shot "pdf_$factor"
  xdotool key alt+n ctrl+a
  xdotool type 3
  dialog=$(shown "Planner options")
  dates bad.txt
  import -window root bad.png
  dates good.txt
  import -window root good.png
  shot "dates_$factor"
  # The preview is the dialog'"'"'s right half: the good file'"'"'s date must
  # change it, though the bad file stays listed.
  eval "$(xdotool getwindowgeometry --shell "$dialog")"
  for name in bad good; do
    convert "$name.png" -crop "$((WIDTH / 2))x$HEIGHT+$((X + WIDTH / 2))+$Y" +repage "$name-preview.png"
  done
  changed=$(compare -metric AE bad-preview.png good-preview.png null: 2>&1)
  [ "${changed%% *}" -gt 20 ] 2>/dev/null ||
    { echo "the preview lost the good file'"'"'s date beside the bad file ($changed pixels changed)"; exit 1; }
  xdotool key alt+f space
  sleep 0.3
  shot "pdf_end_$factor"
  # From the left hand to OK: the preview'"'"'s page list, then OK, which
  # refuses the bad file.
  xdotool key Tab Tab space
  shown mwvcalgen >/dev/null || { echo "OK named no problem"; exit 1; }
  sleep 0.5
  xdotool key Return
  sleep 0.5
  # The bad file alone, listed first, removed: OK from the left hand writes.
  xdotool key alt+d End Home Tab Tab space
  sleep 0.5
  xdotool key alt+f Tab Tab space
  written dup.pdf

  save plan Org
  shown "Planner options" >/dev/null || { echo "no options dialog for the Org outline"; exit 1; }
  sleep 1
  shot "org_$factor"
  xdotool key alt+h
  sleep 0.5
  xdotool key Return
  written plan.org
'

check() {  # folder: what the run wrote
  local folder=$1 text pages tab width
  [ "$(cat "$folder/dup.mwv")" = "an earlier model" ] || { echo "dup.mwv was changed"; return 1; }
  [ "$(head -c 5 "$folder/dup.pdf")" = "%PDF-" ] || { echo "dup.pdf was not replaced"; return 1; }
  pages=$(pdfinfo "$folder/dup.pdf" 2>/dev/null | awk "/^Pages:/ {print \$2}")
  text=$(pdftotext "$folder/dup.pdf" -) || { echo "dup.pdf is no PDF"; return 1; }
  grep -q "Notes" <<<"$text" || { echo "dup.pdf has no notes pages"; return 1; }
  # The first month page: its tab for January stands on the left.
  width=$(pdfinfo "$folder/dup.pdf" | awk "/^Page size:/ {print \$3}")
  tab=$(pdftotext -f 2 -l 2 -bbox "$folder/dup.pdf" - | grep -m1 ">Jan<" | sed -E "s/.*xMin=\"([0-9.]+)\".*/\1/")
  [ -n "$tab" ] && awk -v x="$tab" -v w="$width" "BEGIN {exit !(x < w / 2)}" ||
    { echo "dup.pdf's tabs are not on the left (Jan at $tab of $width)"; return 1; }
  grep -q "Team offsite" <<<"$text" || { echo "dup.pdf has not the good dates file's date"; return 1; }
  local marked mondays
  marked=$(grep -c ":highlight:" "$folder/plan.org")
  mondays=$(grep ":highlight:" "$folder/plan.org" | grep -c "Monday")
  [ "$marked" -ge 52 ] && [ "$marked" = "$mondays" ] ||
    { echo "plan.org marks $marked days, $mondays of them Mondays: Alt+H changed a tick"; return 1; }
  echo "  dup.pdf: $pages pages, notes and left-hand tabs; plan.org: $marked Mondays marked"
}

status=0
for screen in "1024x600 1" "1366x768 2"; do
  read -r size factor <<<"$screen"
  folder=$(mktemp -d)
  echo "an earlier model" >"$folder/dup.mwv"
  echo "an earlier PDF" >"$folder/dup.pdf"
  echo "08-06 Team offsite" >"$folder/good.txt"
  echo "no date on this line" >"$folder/bad.txt"
  echo "$size at ${factor}00%:"
  if xvfb-run -a -s "-screen 0 ${size}x24" env -u QT_QPA_PLATFORMTHEME bash -c "$drive" drive \
    "$program" "$folder" "$factor" "$shots" && check "$folder"; then
    echo "  passed"
  else
    status=1
  fi
  rm -rf "$folder"
done
exit $status
