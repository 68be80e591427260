#!/usr/bin/env bash
# Runs the display-scaling tests once per density: the program takes its
# density from Wine's LogPixels setting when it starts. A prefix and a
# virtual display of their own (large enough for the window at 192 pixels
# per inch) keep the other tests' prefix at 96.
#
#   tests/gui/dpi_run.sh <dpi_tests.exe>
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/wine64-env.sh"
exe=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
prefix=$(dirname "$exe")/../wineprefix-dpi
mkdir -p "$prefix"
export WINEPREFIX=$(cd "$prefix" && pwd) WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# The 64-bit loader, named explicitly: the tests are x86-64.

run_all() {
  if [[ ! -f "$WINEPREFIX/.quindara-ready" ]]; then
    wine wineboot -i >/dev/null 2>&1 || true
    printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]\n"Managed"="N"\n"Decorated"="Y"\n' \
      >"$WINEPREFIX/settings.reg"
    wine regedit /S "$WINEPREFIX/settings.reg" >/dev/null 2>&1
    wineserver -w
    touch "$WINEPREFIX/.quindara-ready"
  fi
  status=0
  for ppi in 120 144 192 96; do
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$ppi" /f >/dev/null 2>&1
    wineserver -k || true
    wineserver -w || true
    echo "== start-up at $ppi pixels per inch"
    filter='StartUpScaling.*:DpiRoundTrip.*'
    # The messages' own sequence runs once, from 96.
    [[ $ppi == 96 ]] && filter='*'
    QUINDARA_EXPECTED_PPI=$ppi wine "$exe" --gtest_filter="$filter" || status=1
  done
  wineserver -k || true
  return $status
}
if [[ ${2:-} == --inside ]]; then
  run_all
else
  xvfb-run -a -s "-screen 0 2600x2000x24" bash "$0" "$exe" --inside
fi
