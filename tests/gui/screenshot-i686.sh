#!/usr/bin/env bash
# A screenshot of the i686 program (the release artifact) after the crest
# example has been entered and processed, on a virtual display, in the
# 32-bit prefix that shows the Persian texts. Runs where 32-bit x86 programs
# run (scripts/i686-namespace.sh). Needs a built build-win32.
#   tests/gui/screenshot-i686.sh [build-dir]  ->  <build-dir>/screenshot-i686-crest.png
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-win32}
# Plain `wine` must be Debian's, which picks the 32-bit loader.
PATH=$(tr ':' '\n' <<<"$PATH" | grep -vx "$(pwd)/scripts/wine64" | paste -sd:)
unset WINELOADER
scripts/i686-namespace.sh xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -euo pipefail
  build=$1
  export QUINDARA_WINE32=1
  export WINEPREFIX=$(tests/gui/prepare-wine-prefix.sh "$build" --persian) WINEDEBUG=-all
  wineserver -p
  wine "$build/bin/Quindara.exe" </dev/null >/dev/null 2>&1 &
  shown=
  for _ in $(seq 1 300); do
    if xdotool search --onlyvisible --class "quindara.exe" >/dev/null 2>&1; then shown=1; break; fi
    sleep 0.2
  done
  [[ -n "$shown" ]] || { echo "screenshot: Quindara.exe showed no window within 60 s" >&2; wineserver -k; exit 1; }
  wine "$build/bin/crest_driver.exe" </dev/null
  sleep 2
  import -window root "$build/screenshot-i686-crest.png"
  wineserver -k || true
' screenshot "$build"
echo "Screenshot: $(pwd)/$build/screenshot-i686-crest.png"
