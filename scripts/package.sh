#!/usr/bin/env bash
# Builds the Debian package from the release preset and checks it with lintian,
# Debian's package checker, which fails the run on any error or warning.
# Prints the package's path last.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/install-deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
rm -f build/release/mwvcalgen_*.deb
(cd build/release && cpack -G DEB >/dev/null)
package=$(ls build/release/mwvcalgen_*.deb)
# Root is warned against, not refused; CI runs as root.
lintian --fail-on error,warning --info "$package"
echo "lintian passed $package"
