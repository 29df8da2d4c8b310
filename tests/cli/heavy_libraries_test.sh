#!/usr/bin/env bash
# A run loads a heavy library only when it needs it: the default run (English
# names, no dates, an outline format) loads none of ICU, libical, cairo, Pango,
# qpdf or Abseil; --language loads the names module and ICU; an iCalendar file
# the iCalendar module and libical, a plain list neither; the zone module and
# Abseil only for a zone's name or a time written with a zone or in UTC. The
# dynamic loader itself tells which files it opened (LD_DEBUG=files).
# Usage: heavy_libraries_test.sh MWVCALGEN-CLI
set -uo pipefail
cli=$1
heavy='lib(icu|ical|cairo|pango|qpdf|absl)[^/ ]*\.so|(names_icu|dates_icalendar|zone_rules|pdf_cairo)\.so'

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# The files the loader opened for one run, one a line; the run must succeed.
opened() {
  LD_DEBUG=files "$cli" "$@" 2>"$work/trace" >/dev/null || { fail "mwvcalgen-cli $* exits $?"; cat "$work/trace"; }
  grep -oE 'file=[^ ]+' "$work/trace" | sed 's/^file=//' | sort -u
}

printf '08-06 Party\n' >"$work/plain.txt"
calendar() {
  printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nBEGIN:VEVENT\r\nUID:1@test\r\n'
  printf 'DTSTAMP:20270101T000000Z\r\n%s\r\nSUMMARY:Party\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' "$1"
}
calendar 'DTSTART;VALUE=DATE:20270806' >"$work/dates.ics"
calendar 'DTSTART:20270806T120000' >"$work/floating.ics"
calendar 'DTSTART:20270806T120000Z' >"$work/utc.ics"

got=$(opened -y 2027 -o "$work/p.mwv" | grep -E "$heavy")
[ -z "$got" ] && echo "default run: no heavy library" || fail "the default run loads: $got"
got=$(opened -y 2027 -o "$work/p.txt" --dates "$work/plain.txt" | grep -E "$heavy")
[ -z "$got" ] && echo "plain list: no heavy library" || fail "a plain dates list loads: $got"

# Each of `expected` (patterns) is opened, none of `unexpected`.
expect_loaded() {
  local what=$1
  shift
  local files
  files=$(opened "$@")
  for wanted in "${expected[@]}"; do
    grep -qE "$wanted" <<<"$files" || fail "$what does not load $wanted; it loads: $(tr '\n' ' ' <<<"$files")"
  done
  for unwanted in "${unexpected[@]}"; do
    grep -qE "$unwanted" <<<"$files" && fail "$what loads $unwanted: $(grep -E "$unwanted" <<<"$files" | tr '\n' ' ')"
  done
  echo "$what loads ${expected[*]}"
}
icalendar=('/lib/mwvcalgen/dates_icalendar\.so$' '^libical\.so')
zones=('/lib/mwvcalgen/zone_rules\.so$' '^libabsl_time_zone\.so')

expected=('/lib/mwvcalgen/names_icu\.so$' '^libicuuc\.so') unexpected=("${icalendar[@]}" "${zones[@]}")
expect_loaded "--language de" -y 2027 -o "$work/de.mwv" --language de
expected=("${zones[@]}") unexpected=("${icalendar[@]}")
expect_loaded "--time-zone Europe/Berlin" -y 2027 -o "$work/tz.mwv" --time-zone Europe/Berlin
expected=("${icalendar[@]}") unexpected=("${zones[@]}")
expect_loaded "an all-day event" -y 2027 -o "$work/dates.mwv" --dates "$work/dates.ics"
expect_loaded "a floating time" -y 2027 -o "$work/floating.mwv" --dates "$work/floating.ics"
expected=("${icalendar[@]}" "${zones[@]}") unexpected=()
expect_loaded "a time in UTC" -y 2027 -o "$work/utc.mwv" --dates "$work/utc.ics"

# A program without its modules says what to install.
mkdir -p "$work/bin"
cp "$cli" "$work/bin/mwvcalgen-cli"
message=$("$work/bin/mwvcalgen-cli" -y 2027 -o "$work/x.mwv" --language de 2>&1) && fail "--language de without the module succeeds"
grep -q "names in other languages need the module $work/lib/mwvcalgen/names_icu.so, which cannot be read .*sudo apt-get install --reinstall mwvcalgen" <<<"$message" ||
  fail "without the module: '$message'"
[ -e "$work/x.mwv" ] && fail "without the module a planner was written anyway"

[ $failures -eq 0 ] || { echo "$failures failed"; exit 1; }
