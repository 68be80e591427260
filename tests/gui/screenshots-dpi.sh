#!/usr/bin/env bash
# Screenshots of the main window after the crest example with 99 segments,
# at 96 and at 144 pixels per inch, in the prefix that shows the Persian
# texts. Needs a built build directory (default build-win64).
#   tests/gui/screenshots-dpi.sh [build-dir]  ->  <build-dir>/screenshot-99-at-96.png, ...-at-144.png
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/wine64-env.sh
build=${1:-build-win64}
xvfb-run -a -s "-screen 0 1400x1000x24" bash -c '
  set -euo pipefail
  build=$1
  export WINEPREFIX=$(tests/gui/prepare-wine-prefix.sh "$build" --persian) WINEDEBUG=-all
  for ppi in 144 96; do
    wine reg add "HKCU\\Control Panel\\Desktop" /v LogPixels /t REG_DWORD /d $ppi /f >/dev/null 2>&1
    wineserver -k || true; wineserver -w || true
    wine "$build/bin/Quindara.exe" &
    for _ in $(seq 1 100); do
      xdotool search --onlyvisible --class "quindara.exe" >/dev/null 2>&1 && break
      sleep 0.2
    done
    sleep 2
    wine "$build/bin/crest_driver.exe" 99
    sleep 2
    import -window root "$build/screenshot-99-at-$ppi.png"
    wineserver -k || true; wineserver -w || true
  done
' shots "$build"
echo "Screenshots: $build/screenshot-99-at-96.png $build/screenshot-99-at-144.png"
