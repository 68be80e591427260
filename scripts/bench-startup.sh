#!/usr/bin/env bash
# Startup time of the x86-64 Quindara.exe under Wine, from process start to
# its main window shown and painted, against a program that only opens an
# empty window; prints both medians and their ratio, and the size of the
# i686 release executable.
#   scripts/bench-startup.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-15}
bin=build-win64/bin
for program in Quindara.exe minimal_window.exe startup_timer.exe; do
  [[ -f $bin/$program ]] || { echo "missing $bin/$program: run scripts/test-windows.sh first" >&2; exit 1; }
done

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -euo pipefail
  export WINEPREFIX=$(tests/gui/prepare-wine-prefix.sh build-win64) WINEDEBUG=-all
  wineboot >/dev/null 2>&1 || true   # keep the Wine server warm for both measurements
  cd build-win64/bin
  wine startup_timer.exe minimal_window.exe 3 >/dev/null   # warm-up: file cache, fonts
  wine startup_timer.exe Quindara.exe 3 >/dev/null
  minimal=$(wine startup_timer.exe minimal_window.exe "$1" | tr -d "\r" | sed -n "s/^median: //p" | cut -d" " -f1)
  program=$(wine startup_timer.exe Quindara.exe "$1" | tr -d "\r" | sed -n "s/^median: //p" | cut -d" " -f1)
  echo "minimal window: median ${minimal} ms over $1 runs"
  echo "Quindara.exe:   median ${program} ms over $1 runs"
  awk -v p="$program" -v m="$minimal" "BEGIN { printf \"ratio: %.2f (target at most 1.30)\\n\", p / m }"
  wineserver -k || true
' bench "$runs"

if [[ -f build-win32/bin/Quindara.exe ]]; then
  echo "i686 Quindara.exe: $(stat -c %s build-win32/bin/Quindara.exe) bytes"
fi
