#!/usr/bin/env bash
# Starts the real program on a virtual X server and checks that its window
# appears with the right caption and client size. Exit 77 (skipped) when
# there is no xvfb-run.
set -u
program=$1
command -v xvfb-run >/dev/null 2>&1 || { echo "xvfb-run is missing: skipped"; exit 77; }
command -v xwininfo >/dev/null 2>&1 || { echo "xwininfo is missing: skipped"; exit 77; }

# shellcheck disable=SC2016
xvfb-run -a -s "-screen 0 800x600x24" bash -c '
  "$1" & pid=$!
  info=""
  for _ in $(seq 50); do
    info=$(xwininfo -name "Mindweave year planner" 2>/dev/null) && break
    sleep 0.2
  done
  kill "$pid" 2>/dev/null; wait "$pid" 2>/dev/null
  echo "$info"
  grep -q "Width: 386" <<<"$info" && grep -q "Height: 187" <<<"$info"
' check "$program"
