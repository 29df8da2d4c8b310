#!/usr/bin/env bash
# Renews the calendars' committed tables: the module's data (calendars/data/,
# from the npm packages calendars/generator/package-lock.json pins) and the
# tests' reference tables (tests/calendars/reference/, from those packages and
# from Debian's python3-convertdate and python3-lunardate). The only step that
# needs Node and the network; the build and the tests read the files.
# To move to newer versions: change them in calendars/generator/package.json,
# run `npm install` there (it rewrites the lockfile), then this script.
set -euo pipefail
cd "$(dirname "$0")/../calendars/generator"

command -v npm >/dev/null || { echo "update-calendars.sh needs Node.js and npm (apt-get install nodejs npm)" >&2; exit 1; }
/usr/bin/python3 -c 'import convertdate, lunardate' 2>/dev/null ||
  { echo "update-calendars.sh needs python3-convertdate and python3-lunardate (apt-get install python3-convertdate python3-lunardate)" >&2; exit 1; }
# Exactly the locked versions, checked against the lockfile's hashes; no
# package's install script is run.
npm ci --ignore-scripts --no-audit --no-fund
TZ=UTC node make-calendar-data.mjs ../data ../../tests/calendars/reference
/usr/bin/python3 make_reference_tables.py ../../tests/calendars/reference
