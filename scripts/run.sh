#!/usr/bin/env bash
# Builds the x86-64 Windows program and starts it under Wine, in a prefix
# that shows the Persian texts. Without an X display it runs on a virtual
# one, saves a screenshot of the main window to
# build-win64/screenshot-start.png, and closes the program again.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/wine64-env.sh
export CI=${CI:-true}

scripts/install-deps.sh </dev/null
cmake --preset win64 >/dev/null
cmake --build build-win64 -j "$(nproc)" --target Quindara

exe=build-win64/bin/Quindara.exe
if [[ -n "${DISPLAY:-}" ]]; then
  export WINEPREFIX=$(tests/gui/prepare-wine-prefix.sh build-win64 --persian) WINEDEBUG=-all
  exec wine "$exe"
fi

shot=build-win64/screenshot-start.png
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -euo pipefail
  export WINEPREFIX=$(tests/gui/prepare-wine-prefix.sh build-win64 --persian) WINEDEBUG=-all
  wine "$1" &
  # Wait for the main window to be mapped, then let it paint.
  for _ in $(seq 1 100); do
    xdotool search --onlyvisible --class "quindara.exe" >/dev/null 2>&1 && break
    sleep 0.2
  done
  sleep 2
  import -window root "$2"
  wineserver -k || true
' run "$exe" "$shot"
echo "Screenshot of the main window: $(pwd)/$shot"
