#!/usr/bin/env bash
# How much later the options window maps than a bare Qt 6 window of the same
# size: both run in turn under a virtual X display of their own, in pairs, and
# the tool prints the medians and the median ratio.
# Usage: bench/window_start.sh [build dir] [pairs]   (needs Xvfb and xev, x11-utils)
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build=${1:-$root/build/release}
pairs=${2:-12}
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
DISPLAY=$display timeout 600 "$tool" ./bench/bare_window ./options_window/mwvcalgen "$pairs"
