#!/usr/bin/env bash
# Loads a built executable's icons, version record and resources through the
# Windows API under Wine (a 64-bit probe that opens the file as a resource
# module, so it serves the 32-bit build too) and checks what comes back.
#   tests/pe/check-rendering.sh <exe> [workdir]
# workdir (default: a folder beside the exe) holds the probe, its Wine prefix
# and the drawn icons.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/wine64-env.sh"
here=$(cd "$(dirname "$0")" && pwd)
exe=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
work=${2:-$(dirname "$exe")/../pe-rendering}
mkdir -p "$work/drawn"
work=$(cd "$work" && pwd)

probe=$work/icon_probe.exe
if [ ! -f "$probe" ] || [ "$here/icon_probe.cpp" -nt "$probe" ]; then
  x86_64-w64-mingw32-g++-win32 -std=c++20 -Wall -Wextra -Werror -O1 -municode -static \
    "$here/icon_probe.cpp" -o "$probe" -lversion -lgdi32 -luser32
fi
rm -f "$work/drawn/"*.bmp

export WINEPREFIX=$work/wineprefix WINEDEBUG=-all
run=(wine "$probe" "$(winepath -w "$exe" 2>/dev/null || echo "Z:${exe//\//\\}")" "Z:${work//\//\\}\\drawn")
if [ -z "${DISPLAY:-}" ]; then
  run=(xvfb-run -a "${run[@]}")
fi
"${run[@]}" >"$work/probe.txt" 2>"$work/probe.err" || {
  echo "FAIL icon_probe did not run (see $work/probe.err)"
  cat "$work/probe.err"
  exit 1
}
tr -d '\r' <"$work/probe.txt" >"$work/probe.out"
echo "checking $1 under Wine"
python3 "$here/check_rendering.py" "$work/probe.out" "$work/drawn"
