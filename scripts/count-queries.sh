#!/usr/bin/env bash
# Instruction counts of `--at -` over a million stations against reading
# those station texts and writing their elevation texts alone, under
# callgrind: unlike CPU time, a count does not move with the load of a
# shared machine. Counts one pass of each timed body (StreamOnce,
# TextsAloneOnce in bench/query_bench.cpp) and prints the ratios.
set -euo pipefail
cd "$(dirname "$0")/.."
bench=${QUERY_BENCH:-build/bin/query_bench}  # another build's benchmark may be named
if [[ ! -x $bench ]]; then
  cmake --preset native >/dev/null
  cmake --build build -j2 --target query_bench
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
count() {  # benchmark name, timed body
  valgrind --tool=callgrind --callgrind-out-file="$out/cg" --toggle-collect="*$2*" \
    "$bench" --benchmark_filter="^$1\$" --benchmark_min_time=0.000001 >/dev/null 2>"$out/log"
  # One iteration runs under valgrind: the collected count is one pass.
  sed -n 's/.*Collected : \([0-9]*\).*/\1/p' "$out/log"
}
printf '%-10s %16s %16s %8s %8s\n' mix ours counterpart ratio target
for mix in mixed curve; do
  ours=$(count "at/stream/$mix" StreamOnce)
  theirs=$(count "at/textsalone/$mix" TextsAloneOnce)
  awk -v m="$mix" -v a="$ours" -v b="$theirs" \
    'BEGIN { r = a / b; printf "%-10s %16d %16d %8.3f %8.2f %s\n", m, a, b, r, 1.5, r <= 1.5 ? "met" : "MISSED" }'
done
