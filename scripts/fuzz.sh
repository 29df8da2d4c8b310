#!/usr/bin/env bash
# Builds the fuzz preset and runs every fuzz target for SECONDS each (default
# 60), one after the other. Each starts from its seed corpus in the source
# tree and keeps what it learns in build/fuzz/corpus/<target>; an input that
# finds a fault is saved in build/fuzz/findings/<target>/ and the script fails.
# Keep such an input in the target's seed corpus once the fault is fixed: the
# dev and asan tests replay every file there.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}

scripts/install-deps.sh
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

shopt -s nullglob
targets=(build/fuzz/fuzzers/fuzz_*)
failed=()
ran=0
for target in "${targets[@]}"; do
  [[ -x $target && $target != *.corpus && $target != *.dict ]] || continue
  name=$(basename "$target")
  seeds=$(cat "$target.corpus")
  work=build/fuzz/corpus/$name
  findings=build/fuzz/findings/$name
  mkdir -p "$work" "$findings"
  echo "== $name for ${seconds}s (seeds: $seeds)"
  log=build/fuzz/$name.log
  dictionary=()
  [[ -f $target.dict ]] && dictionary=(-dict="$(cat "$target.dict")")
  status=0
  "$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="$findings/" "${dictionary[@]}" "$work" "$seeds" >"$log" 2>&1 || status=$?
  # The last status line (executions, coverage, features, corpus) and any report.
  grep -E '^#[0-9]+' "$log" | tail -n 1 || true
  grep -E '^(stat::number_of_executed_units|stat::peak_rss_mb|==[0-9]+==ERROR|SUMMARY|fuzz check failed)' "$log" || true
  [[ $status -eq 0 ]] || failed+=("$name")
  ran=$((ran + 1))
done

if [[ $ran -eq 0 ]]; then
  echo "no fuzz target in build/fuzz/fuzzers" >&2
  exit 1
fi
if [[ ${#failed[@]} -gt 0 ]]; then
  echo "faults found by: ${failed[*]} (inputs in build/fuzz/findings/, logs in build/fuzz/)" >&2
  exit 1
fi
echo "$ran fuzz targets ran ${seconds}s each without a fault"
