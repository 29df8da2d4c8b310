#!/usr/bin/env bash
# Whole-process start-up of mwvcalgen-cli against copying its own output with
# `sh -c 'cat f > g'`: the default run, --language de and --dates with a small
# calendar. The machine may be shared and busy, so the two commands of a pair
# are timed in many short alternating rounds of hyperfine, and the medians of
# all runs are compared. A guard: it exits 1 when the default run takes more
# than 1.5 times the copy. The other two are reported only: their time is
# ICU's and libical's own loading.
# Usage: bench/startup.sh [BUILD-DIR [ROUNDS]]   (default build/release, 15 rounds of 10 runs)
# The program syncs the file and its folder before it renames (safe output), cat does
# not: on a busy disk that wait is in the wall time. TMPDIR=/dev/shm leaves it out.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=${1:-$here/../build/release}
rounds=${2:-15}
cli=$(cd "$build" && pwd)/cli/mwvcalgen-cli
[ -x "$cli" ] || { echo "no $cli: cmake --preset release && cmake --build --preset release"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

compare() {
  local name=$1 guard=$2 output=$3
  shift 3
  "$cli" "$@" >/dev/null
  cp "$output" copy.src
  local command="$cli $*"
  for ((round = 0; round < rounds; ++round)); do
    hyperfine -N --style none --warmup 2 --runs 10 --export-json "$name.$round.json" \
      "$command" "sh -c 'cat copy.src > copy.dst'" >/dev/null
  done
  python3 - "$name" "$guard" "$rounds" <<'PY'
import json, statistics, sys
name, guard, rounds = sys.argv[1], float(sys.argv[2] or "inf"), int(sys.argv[3])
program, copy, ratios, cpu_program, cpu_copy = [], [], [], [], []
for r in range(rounds):
    a, b = json.load(open(f"{name}.{r}.json"))["results"]
    program += a["times"]
    copy += b["times"]
    ratios.append(statistics.median(a["times"]) / statistics.median(b["times"]))
    cpu_program.append(a["user"] + a["system"])
    cpu_copy.append(b["user"] + b["system"])
p, c = statistics.median(program), statistics.median(copy)
cp, cc = statistics.median(cpu_program), statistics.median(cpu_copy)
held = p / c <= guard
verdict = "" if guard == float("inf") else f", guard <= {guard}x: {'held' if held else 'BROKEN'}"
print(f"{name:<12} wall: program {p*1e3:6.2f} ms, copy {c*1e3:6.2f} ms, {p/c:4.2f}x "
      f"(rounds {min(ratios):.2f}-{max(ratios):.2f}){verdict}; "
      f"processor: {cp*1e3:5.2f} ms vs {cc*1e3:5.2f} ms, {cp/cc:4.2f}x")
sys.exit(0 if held else 1)
PY
}

status=0
compare default 1.5 p.mwv -y 2027 -o p.mwv || status=1
compare language-de "" de.mwv -y 2027 --language de -o de.mwv
compare dates-ics "" ics.mwv -y 2027 --dates "$here/small.ics" -o ics.mwv
exit "$status"
