#!/usr/bin/env bash
# Renews the committed holiday data (holidays/data/) from the npm package
# date-holidays, at the versions holidays/generator/package-lock.json pins.
# The only step that needs Node and the network; the build reads the files.
# To move to newer versions: change them in holidays/generator/package.json,
# run `npm install` there (it rewrites the lockfile), then this script.
set -euo pipefail
cd "$(dirname "$0")/../holidays/generator"

command -v npm >/dev/null || { echo "update-holidays.sh needs Node.js and npm (apt-get install nodejs npm)" >&2; exit 1; }
# Exactly the locked versions, checked against the lockfile's hashes; no
# package's install script is run.
npm ci --ignore-scripts --no-audit --no-fund
TZ=UTC node make-holiday-data.mjs ../data
du -sh ../data
