#!/usr/bin/env bash
# Start-up guard of the options window: it must map at most 2 times later
# than a bare Qt 6 window of the same size with one line of text
# (bench/bare_window.cpp). Both run in turn under a virtual X display of
# their own, in pairs; prints both medians and the median ratio, and exits 1
# when the ratio is over the guard.
# Usage: bench/window_start.sh [build dir] [pairs]   (needs Xvfb and xev, x11-utils)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build/release}
pairs=${2:-12}
guard=2
tool=${MWV_WINDOW_MAP_TIME:-$root/../shared/tools/window_map_time.py}
[ -x "$tool" ] || tool=/work/shared/tools/window_map_time.py
display=${MWV_BENCH_DISPLAY:-:97}
# Another run may hold :97; take the next free display then.
while [ -e "/tmp/.X${display#:}-lock" ]; do display=:$((${display#:} + 1)); done

cmake --build "$build" -j2 --target bare_window mwvcalgen >/dev/null

Xvfb "$display" -screen 0 640x480x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT
for _ in $(seq 50); do xdpyinfo -display "$display" >/dev/null 2>&1 && break; sleep 0.1; done

cd "$build"
# The tool waits for a map it may miss when its listener starts late on a busy
# machine; give up rather than hang.
result=$(DISPLAY=$display timeout 600 "$tool" ./bench/bare_window ./options_window/mwvcalgen "$pairs")
# "A 35 ms, B 43 ms, B/A median 1.23 over 12 pairs"
if ! [[ $result =~ ^A\ ([0-9.]+)\ ms,\ B\ ([0-9.]+)\ ms,\ B/A\ median\ ([0-9.]+)\ over ]]; then
  echo "window_start.sh: cannot read the timing tool's answer: $result" >&2
  exit 2
fi
bare=${BASH_REMATCH[1]} window=${BASH_REMATCH[2]} ratio=${BASH_REMATCH[3]}
echo "bare window with one line of text: median $bare ms to map"
echo "options window:                    median $window ms to map"
if awk -v ratio="$ratio" -v guard="$guard" 'BEGIN { exit !(ratio <= guard) }'; then
  echo "ratio $ratio (median of $pairs pairs), guard <= ${guard}x: met"
else
  echo "ratio $ratio (median of $pairs pairs), guard <= ${guard}x: FAILED" >&2
  exit 1
fi
