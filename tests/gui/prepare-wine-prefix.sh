#!/usr/bin/env bash
# Makes (once) the private Wine prefix the Windows programs run in, under the
# build folder given as $1, and prints the prefix's path.
#
# Two settings make screenshots show what a Windows desktop shows: Wine draws
# the window frames itself (there is no window manager under Xvfb), and the
# Tahoma face falls back to DejaVu Sans for the Persian letters that Wine's
# own Tahoma lacks.
set -euo pipefail
build_dir=$(cd "$1" && pwd)
prefix="$build_dir/wineprefix"
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
if [[ ! -f "$prefix/.quindara-ready" ]]; then
  echo "Preparing the Wine prefix $prefix (first time only)..." >&2
  wineboot -i >/dev/null 2>&1 || true
  reg_file="$prefix/quindara-settings.reg"
  cat >"$reg_file" <<'REG'
REGEDIT4

[HKEY_CURRENT_USER\Software\Wine\X11 Driver]
"Managed"="N"
"Decorated"="Y"

[HKEY_LOCAL_MACHINE\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink]
"Tahoma"=hex(7):44,00,65,00,6a,00,61,00,56,00,75,00,53,00,61,00,6e,00,73,00,2e,00,74,00,74,00,66,00,2c,00,44,00,65,00,6a,00,61,00,56,00,75,00,20,00,53,00,61,00,6e,00,73,00,00,00,00,00
REG
  wine regedit /S "$reg_file" >/dev/null 2>&1
  wineserver -w
  touch "$prefix/.quindara-ready"
fi
echo "$prefix"
