#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks what a user meets
# there: both programs tell the project's version with no display, the manual
# pages render and carry every option and working examples, the modules are
# in place and found by the installed program, the holiday data is in place
# with its attribution, the completion completes, and
# the launcher entry and AppStream data validate.
# Usage: installed_files_test.sh BUILD-DIR VERSION
# Exit 77 (skipped) when a program the checks need is missing.
set -uo pipefail
build=$1
version=$2
for tool in man bash gzip appstreamcli desktop-file-validate readelf; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool is missing: skipped"; exit 77; }
done

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "FAIL: cmake --install"; exit 1; }
programs=(mwvcalgen-cli)
[ -e "$prefix/bin/mwvcalgen" ] && programs+=(mwvcalgen)

# No display at all: --help and --version must not need one.
headless() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$@"; }

for program in "${programs[@]}"; do
  got=$(headless "$prefix/bin/$program" --version 2>&1) || fail "$program --version exits $?"
  [ "$got" = "$program $version" ] || fail "$program --version printed '$got', wanted '$program $version'"
  help=$(headless "$prefix/bin/$program" --help 2>&1) || fail "$program --help exits $?"

  page=$prefix/share/man/man1/$program.1.gz
  [ -f "$page" ] || { fail "no $page"; continue; }
  # ASCII rendering, so hyphens stay hyphens; a wide page, so no option name is broken.
  rendered=$(LC_ALL=C MANWIDTH=250 MANPAGER=cat man --warnings -l "$page" 2>"$prefix/man.err")
  [ -s "$prefix/man.err" ] && fail "$program(1) renders with warnings: $(cat "$prefix/man.err")"
  for section in NAME SYNOPSIS DESCRIPTION OPTIONS EXAMPLES 'EXIT STATUS' 'SEE ALSO'; do
    grep -q "^$section\$" <<<"$rendered" || fail "$program(1) has no $section section"
  done
  grep -q "^ *$program - " <<<"$rendered" || fail "$program(1) NAME does not read '$program - ...'"
  grep -q "$program $version" <<<"$rendered" || fail "$program(1) does not name version $version"
  # Every option of --help is in the page.
  while read -r option; do
    grep -qe "$option" <<<"$rendered" || fail "$program(1) lacks $option, which --help lists"
  done < <(grep -oE -- '--[a-z][a-z-]+' <<<"$help" | sort -u)
  examples=$(sed -n '/^EXAMPLES$/,/^[A-Z]/p' <<<"$rendered")
  # Every option the examples use is one --help lists.
  while read -r option; do
    grep -qe "$option" <<<"$help" || fail "$program(1): an example uses $option, which --help does not list"
  done < <(grep -oE -- ' --[a-z][a-z-]+' <<<"$examples" | sort -u)
done

# The modules: in lib/mwvcalgen, with no library search path of their own,
# and opened by the installed program, which checks they are of its build.
for module in names_icu dates_icalendar zone_rules pdf_cairo; do
  file=$prefix/lib/mwvcalgen/$module.so
  [ -f "$file" ] || { fail "no $file"; continue; }
  readelf -d "$file" | grep -E 'RPATH|RUNPATH' >/dev/null && fail "$module.so carries a library search path"
done
got=$("$prefix/bin/mwvcalgen-cli" -y 2027 --language de --preview 2>&1)
[ "$got" = "Freitag 06.08.2027" ] || fail "the installed --language de previews '$got'"
# The installed German catalogue: the title is German.
got=$("$prefix/bin/mwvcalgen-cli" -y 2027 --language de -f txt -o - 2>&1 | head -n 1 | tr -d '\r')
[ "$got" = "Kalender 2027" ] || fail "the installed --language de titles its planner '$got'"
printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nBEGIN:VEVENT\r\nUID:1@test\r\nDTSTAMP:20270101T000000Z\r\nDTSTART;VALUE=DATE:20270806\r\nSUMMARY:Harvest party\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' >"$prefix/party.ics"
"$prefix/bin/mwvcalgen-cli" -y 2027 --separator / --dates "$prefix/party.ics" -o "$prefix/party.txt" ||
  fail "the installed program cannot read an iCalendar file"
grep -q "Harvest party" "$prefix/party.txt" 2>/dev/null || fail "the installed program left the iCalendar event out"
"$prefix/bin/mwvcalgen-cli" -y 2027 --time-zone Pacific/Kiritimati --preview >/dev/null ||
  fail "the installed program does not know the zone Pacific/Kiritimati"

# The holiday data, with its attribution beside it and its licence in the
# package's copyright file, within 5 MB.
holidays=$prefix/share/mwvcalgen/holidays
for file in index.hol DE.hol US.hol README; do
  [ -f "$holidays/$file" ] || fail "no $holidays/$file"
done
grep -q "date-holidays" "$holidays/README" 2>/dev/null && grep -q "CC BY-SA 4.0" "$holidays/README" ||
  fail "the holiday data's README does not credit date-holidays and its licence"
size=$(du -sb "$holidays" | cut -f1)
[ "$size" -le 5000000 ] || fail "the holiday data takes $size bytes, more than 5 MB"
grep -q "^License: CC-BY-SA-4.0" "$prefix/share/doc/mwvcalgen/copyright" ||
  fail "the copyright file lacks the holiday data's licence"

# The generator's examples run as written.
examples=$(LC_ALL=C MANWIDTH=250 MANPAGER=cat man -l "$prefix/share/man/man1/mwvcalgen-cli.1.gz" |
  sed -n '/^EXAMPLES$/,/^[A-Z]/p' | grep -E '^ +mwvcalgen-cli ')
[ -n "$examples" ] || fail "mwvcalgen-cli(1) has no example command"
while read -r example; do
  (cd "$prefix" && PATH="$prefix/bin:$PATH" eval "$example" >/dev/null) || fail "example '$example' exits $?"
done <<<"$examples"

completion=$prefix/share/bash-completion/completions/mwvcalgen-cli
got=$(bash --norc --noprofile -c '
  source "$1"
  COMP_WORDS=(mwvcalgen-cli --layout ""); COMP_CWORD=2
  _mwvcalgen_cli
  echo "${COMPREPLY[*]}"' complete "$completion" 2>&1)
[ "$got" = "day dmy mdy ymd" ] || fail "completion of --layout offered '$got'"

if [ -e "$prefix/bin/mwvcalgen" ]; then
  desktop-file-validate "$prefix/share/applications/mwvcalgen.desktop" || fail "the launcher entry does not validate"
  metainfo=("$prefix"/share/metainfo/*.metainfo.xml)
  [ -f "${metainfo[0]}" ] || fail "no AppStream metainfo"
  # The tree, so that the launcher entry the metainfo names is looked for too.
  appstreamcli validate-tree --no-net --pedantic "$prefix" || fail "the AppStream metainfo does not validate"
fi

if [ $failures -gt 0 ]; then
  echo "$failures failed"
  exit 1
fi
echo "installed files check out"
