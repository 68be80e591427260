#!/usr/bin/env bash
# vcurve on whole profiles against their counterparts, measured in the same
# run (bench/vcurve_profile_bench.cpp prints the ratio table, ours / theirs), then
# vcurve's peak memory reading a 100,000-PVI LandXML file to --curves CSV,
# over the file's size. Builds the native benchmarks first if needed.
set -euo pipefail
cd "$(dirname "$0")/.."
if [[ ! -x build/bin/vcurve_profile_bench || ! -x build/bin/vcurve ]]; then
  cmake --preset native >/dev/null
  cmake --build build -j2 --target vcurve_profile_bench vcurve
fi
build/bin/vcurve_profile_bench --benchmark_min_time="${MIN_TIME:-1}" --benchmark_repetitions="${REPETITIONS:-3}" \
  --benchmark_report_aggregates_only=true --benchmark_color=false "$@"

file=$(mktemp --suffix=.xml)
trap 'rm -f "$file"' EXIT
build/bin/vcurve_profile_bench --write-landxml "$file"
python3 - "$file" <<'PY'
import os, resource, subprocess, sys
path = sys.argv[1]
with open(os.devnull, "wb") as sink:
    subprocess.run(["build/bin/vcurve", "--profile", path, "--curves", "--format", "csv"], stdout=sink, check=True)
peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss * 1024
size = os.path.getsize(path)
print(f"\npeak memory, --curves of a 100,000-PVI file: {peak / 2**20:.1f} MiB for a file of {size / 2**20:.1f} MiB:"
      f" {peak / size:.2f} x its size (target at most 10: {'met' if peak <= 10 * size else 'MISSED'})")
PY

# A real-shaped file of about 50 MB: a terrain surface (points and faces),
# the profile's ground line and cross-sections around one 10,000-PVI profile,
# as a design suite exports a corridor. vcurve's --curves CPU time against
# pugixml's parse of the same file alone, and its peak memory over the size.
if [[ ! -x build/bin/profile_read_bench ]]; then
  cmake --build build -j2 --target profile_read_bench
fi
big=$(mktemp --suffix=.xml)
trap 'rm -f "$file" "$big"' EXIT
python3 scripts/make-bench-landxml.py "$file" "$big"
python3 - "$big" <<'PY'
import os, resource, subprocess, sys
path = sys.argv[1]
def run(args):
    before = resource.getrusage(resource.RUSAGE_CHILDREN)
    best = None
    for _ in range(3):
        with open(os.devnull, "wb") as sink:
            t0 = resource.getrusage(resource.RUSAGE_CHILDREN)
            subprocess.run(args, stdout=sink, check=True)
            t1 = resource.getrusage(resource.RUSAGE_CHILDREN)
        cpu = (t1.ru_utime - t0.ru_utime) + (t1.ru_stime - t0.ru_stime)
        best = cpu if best is None else min(best, cpu)
    return best
ours = run(["build/bin/vcurve", "--profile", path, "--curves", "--format", "csv"])
peak = resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss * 1024  # vcurve's alone, before the parse runs
theirs = run(["build/bin/profile_read_bench", "--parse", path])
size = os.path.getsize(path)
print(f"\n50 MB real-shaped file ({size / 2**20:.1f} MiB, 10,000 PVIs among surfaces and cross-sections):"
      f" --curves {ours * 1000:.0f} ms CPU against pugixml's parse alone {theirs * 1000:.0f} ms: {ours / theirs:.2f} x"
      f" (best of 3, process start included)")
print(f"peak memory of vcurve: {peak / 2**20:.1f} MiB, {peak / size:.2f} x the file's size"
      f" (target at most 10: {'met' if peak <= 10 * size else 'MISSED'})")
PY
