#!/usr/bin/env bash
# Process at 100,000 segments in the real window under Wine, from the click
# to the grid painted, against the core alone in the same process; then
# scrolling through the table. Needs a built build-win64 (scripts/test-windows.sh).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/wine64-env.sh
[[ -f build-win64/bin/window_bench.exe ]] || { echo "missing build-win64/bin/window_bench.exe: run scripts/test-windows.sh first" >&2; exit 1; }
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -euo pipefail
  export WINEPREFIX=$(tests/gui/prepare-wine-prefix.sh build-win64) WINEDEBUG=-all
  wine build-win64/bin/window_bench.exe | tr -d "\r"
  wineserver -k || true
'
