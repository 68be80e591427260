#!/usr/bin/env bash
# vcurve's bulk queries against the text work they cannot avoid, measured in
# the same run: prints each benchmark and the ratio table (ours / theirs).
# Builds the native benchmarks first if needed.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ ! -x build/bin/query_bench ]]; then
  cmake --preset native >/dev/null
  cmake --build build -j2 --target query_bench
fi
build/bin/query_bench --benchmark_min_time="${MIN_TIME:-1}" --benchmark_repetitions="${REPETITIONS:-3}" \
  --benchmark_report_aggregates_only=true --benchmark_color=false "$@"
