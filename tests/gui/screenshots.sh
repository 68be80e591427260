#!/usr/bin/env bash
# Screenshots of the main window on a virtual display, in the prefix that
# shows the Persian texts: at start, and after the crest example has been
# entered and processed. Needs a built build-win64 (scripts/test-windows.sh).
#   tests/gui/screenshots.sh  ->  build-win64/screenshot-start.png, screenshot-crest.png
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/wine64-env.sh
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -euo pipefail
  export WINEPREFIX=$(tests/gui/prepare-wine-prefix.sh build-win64 --persian) WINEDEBUG=-all
  wine build-win64/bin/Quindara.exe &
  for _ in $(seq 1 100); do
    xdotool search --onlyvisible --class "quindara.exe" >/dev/null 2>&1 && break
    sleep 0.2
  done
  sleep 2
  import -window root build-win64/screenshot-start.png
  wine build-win64/bin/crest_driver.exe
  sleep 1
  import -window root build-win64/screenshot-crest.png
  wineserver -k || true
'
echo "Screenshots: $(pwd)/build-win64/screenshot-start.png $(pwd)/build-win64/screenshot-crest.png"
