#!/usr/bin/env bash
# Screenshots of the main window, in the prefix that shows the Persian
# texts, after the crest example with 99 segments: after a density round
# trip 96 -> 144 -> 96 (the grid reaches down to its margin above the status
# bar again), and after the window's right frame edge has been dragged
# 200 pixels wider with the mouse (one size grip, at the bar's right end).
# Needs a built build directory (default build-win64).
#   tests/gui/screenshots-round-trip.sh [build-dir]
#     ->  <build-dir>/screenshot-round-trip.png, <build-dir>/screenshot-widened.png
set -euo pipefail
cd "$(dirname "$0")/../.."
source scripts/wine64-env.sh
build=${1:-build-win64}
xvfb-run -a -s "-screen 0 1400x1000x24" bash -c '
  set -euo pipefail
  build=$1
  export WINEPREFIX=$(tests/gui/prepare-wine-prefix.sh "$build" --persian) WINEDEBUG=-all
  wine reg add "HKCU\\Control Panel\\Desktop" /v LogPixels /t REG_DWORD /d 96 /f >/dev/null 2>&1
  wineserver -k || true; wineserver -w || true
  wine "$build/bin/Quindara.exe" &
  window=
  for _ in $(seq 1 100); do
    window=$(xdotool search --onlyvisible --class "quindara.exe" 2>/dev/null | head -1) && [[ -n $window ]] && break
    sleep 0.2
  done
  sleep 2
  wine "$build/bin/crest_driver.exe" 99
  sleep 1
  wine "$build/bin/dpi_driver.exe" 144 96
  sleep 2
  import -window root "$build/screenshot-round-trip.png"
  # The right frame edge, half way down, dragged with the mouse.
  eval "$(xdotool getwindowgeometry --shell "$window")"
  edge_x=$((X + WIDTH - 2)) edge_y=$((Y + HEIGHT / 2))
  xdotool mousemove "$edge_x" "$edge_y" sleep 0.3 mousedown 1 sleep 0.3 \
    mousemove $((edge_x + 100)) "$edge_y" sleep 0.3 mousemove $((edge_x + 200)) "$edge_y" sleep 0.3 mouseup 1
  sleep 2
  import -window root "$build/screenshot-widened.png"
  wineserver -k || true; wineserver -w || true
' shots "$build"
echo "Screenshots: $build/screenshot-round-trip.png $build/screenshot-widened.png"
