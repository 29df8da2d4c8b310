#!/usr/bin/env bash
# Peak memory of a PDF run against a text outline of the same dates, whole
# processes measured by GNU time: plain lists of 5 MB and 50 MB whose dates
# all fall on one day, and one with 200 dates on every day of the year. A
# guard: it exits 1 when a PDF run's peak passes twice the text outline's
# plus 60 MB.
# Usage: bench/pdf_memory.sh [BUILD-DIR]   (default build/release; needs /usr/bin/time)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build/release}
cli=$(cd "$build" && pwd)/cli/mwvcalgen-cli
[ -x "$cli" ] || { echo "no $cli: cmake --preset release && cmake --build --preset release"; exit 1; }
[ -x /usr/bin/time ] || { echo "no /usr/bin/time: apt-get install time"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# One day's dates up to SIZE bytes: short lines, so as many dates as a list
# of that size can hold, and lines of the length people write.
python3 - <<'PY'
import datetime
def one_day(name, size, text):
    with open(name, "w") as f:
        written = n = 0
        while written < size:
            line = f"2027-08-06 {text(n)}\n"
            f.write(line)
            written += len(line)
            n += 1
for mb in (5, 50):
    one_day(f"one-day-short-{mb}mb.txt", mb << 20, lambda n: f"e{n}")
    one_day(f"one-day-{mb}mb.txt", mb << 20, lambda n: f"Meeting about the project with the team, number {n}")
day = datetime.date(2027, 1, 1)
with open("every-day-200.txt", "w") as f:
    while day.year == 2027:
        for n in range(200):
            f.write(f"{day.isoformat()} e{n}\n")
        day += datetime.timedelta(days=1)
PY

peak() {  # KB
  /usr/bin/time -f %M -o peak.kb "$cli" -y 2027 --dates "$1" -o "$2" 2>/dev/null
  cat peak.kb
}

status=0
printf '%-26s %12s %12s %12s  %s\n' "dates file" "text KB" "PDF KB" "bound KB" "PDF bytes"
for list in one-day-short-5mb.txt one-day-5mb.txt one-day-short-50mb.txt one-day-50mb.txt every-day-200.txt; do
  text=$(peak "$list" out.txt)
  pdf=$(peak "$list" out.pdf)
  bound=$((2 * text + 60 * 1024))
  verdict=held
  if [ "$pdf" -gt "$bound" ]; then
    verdict=BROKEN
    status=1
  fi
  printf '%-26s %12d %12d %12d  %s %s\n' "$list" "$text" "$pdf" "$bound" "$(stat -c %s out.pdf)" "$verdict"
done
exit "$status"
