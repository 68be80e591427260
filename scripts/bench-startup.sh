#!/usr/bin/env bash
# Startup time of the x86-64 Quindara.exe under Wine, from process start to
# its main window shown and painted, against a program that only opens an
# empty window; prints the medians, their ratio, and the size of the i686
# release executable. A third program makes the same kinds and numbers of
# controls with plain Win32 calls: what the controls themselves cost under
# Wine. The programs take turns, so a busy machine slows all of them alike.
#   scripts/bench-startup.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/wine64-env.sh
runs=${1:-21}
bin=build-win64/bin
for program in Quindara.exe minimal_window.exe same_controls_window.exe startup_timer.exe; do
  [[ -f $bin/$program ]] || { echo "missing $bin/$program: run scripts/test-windows.sh first" >&2; exit 1; }
done

xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -euo pipefail
  export WINEPREFIX=$(tests/gui/prepare-wine-prefix.sh build-win64) WINEDEBUG=-all
  cd build-win64/bin
  wine startup_timer.exe 3 minimal_window.exe Quindara.exe same_controls_window.exe >/dev/null  # warm-up
  wine startup_timer.exe "$1" minimal_window.exe Quindara.exe same_controls_window.exe | tr -d "\r" | tee timings.txt
  median() { sed -n "s/^$1 median: \([0-9.]*\) ms.*/\1/p" timings.txt; }
  awk -v p="$(median Quindara.exe)" -v m="$(median minimal_window.exe)" -v s="$(median same_controls_window.exe)" \
    "BEGIN { printf \"ratio Quindara / empty window: %.2f (target at most 1.30)\\nratio same controls / empty window: %.2f\\nratio Quindara / same controls: %.2f\\n\", p / m, s / m, p / s }"
  wineserver -k || true
' bench "$runs"

if [[ -f build-win32/bin/Quindara.exe ]]; then
  echo "i686 Quindara.exe: $(stat -c %s build-win32/bin/Quindara.exe) bytes"
fi
