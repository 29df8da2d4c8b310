#!/usr/bin/env bash
# A module whose code throws: the program says which module failed and how,
# exits 1, and leaves the target as it was. The program runs from a folder
# of its own whose lib/mwvcalgen holds the PDF module built from its real entry
# file over a drawing that throws.
# Usage: throwing_module_test.sh MWVCALGEN-CLI THROWING-PDF-MODULE
set -uo pipefail
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/bin" "$work/lib/mwvcalgen"
cp "$1" "$work/bin/mwvcalgen-cli"
cp "$2" "$work/lib/mwvcalgen/pdf_cairo.so"
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# One C++ runtime in the process: the program's is the shared one the modules use.
# grep reads all of ldd's output: with -q it could stop early and, under
# pipefail, ldd's broken pipe would read as a failure.
ldd "$1" | grep 'libstdc++\.so\.6' >/dev/null || fail "the program does not use the shared C++ runtime"

cd "$work"
printf 'an earlier planner\n' >kept.pdf
bin/mwvcalgen-cli -y 2027 -o kept.pdf 2>err.txt
status=$?
[ "$status" -eq 1 ] || fail "exit status $status, not 1"
expected='mwvcalgen-cli: Could not make PDF pages: the PDF module failed while drawing the pages: a fault made for the test; nothing was written.'
[ "$(cat err.txt)" = "$expected" ] || fail "standard error: $(cat err.txt)"
[ "$(cat kept.pdf)" = 'an earlier planner' ] || fail "kept.pdf changed"
bin/mwvcalgen-cli -y 2027 -o new.pdf 2>/dev/null
[ ! -e new.pdf ] || fail "new.pdf was written"
leftovers=$(ls -A | grep -v -x -E 'bin|lib|kept.pdf|err.txt')
[ -z "$leftovers" ] || fail "left behind: $leftovers"
[ "$failures" -eq 0 ] && echo "a throwing module is reported, exit 1, nothing written"
exit "$failures"
