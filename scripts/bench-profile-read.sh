#!/usr/bin/env bash
# Reading a 100,000-PVI LandXML file: the reader against pugixml's parse of
# the same bytes (same run), then the reader's peak memory against the
# file's size. Builds the native benchmark first if needed.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ ! -x build/bin/profile_read_bench ]]; then
  cmake --preset native >/dev/null
  cmake --build build -j2 --target profile_read_bench
fi
build/bin/profile_read_bench --benchmark_min_time="${MIN_TIME:-1}" --benchmark_repetitions="${REPETITIONS:-3}" \
  --benchmark_report_aggregates_only=true --benchmark_color=false "$@"

file=$(mktemp --suffix=.xml)
trap 'rm -f "$file"' EXIT
build/bin/profile_read_bench --write "$file"
size=$(stat -c %s "$file")
# The process's own floor (the program and its libraries), measured on a
# file that is refused at once.
floor_kb=$( (/usr/bin/time -f %M build/bin/profile_read_bench --read /nonexistent || true) 2>&1 >/dev/null | tail -1)
peak_kb=$(/usr/bin/time -f %M build/bin/profile_read_bench --read "$file" 2>&1 >/dev/null | tail -1)
python3 - "$size" "$floor_kb" "$peak_kb" <<'PY'
import sys
size, floor_kb, peak_kb = int(sys.argv[1]), int(sys.argv[2]), int(sys.argv[3])
used = (peak_kb - floor_kb) * 1024
print(f"file {size / 1e6:.1f} MB; peak {peak_kb / 1024:.1f} MiB, above the process floor {used / 1e6:.1f} MB"
      f" = {used / size:.2f} x the file")
PY
