#!/usr/bin/env bash
# Makes (once) a private Wine prefix under the build folder given as $1 and
# prints its path. Windows programs run there with WINEDEBUG=-all.
#
#   tests/gui/prepare-wine-prefix.sh <build-dir>            the test prefix
#   tests/gui/prepare-wine-prefix.sh <build-dir> --persian  for looking at
#
# Wine draws the window frames itself in both (there is no window manager
# under Xvfb). Wine's own Tahoma has no Persian letters, so the --persian
# prefix draws Tahoma with DejaVu Sans to show the texts shaped; that face is
# smoothed, which would upset the tests that read the text's colour from the
# screen, so the test prefix keeps Wine's Tahoma.
set -euo pipefail
# QUINDARA_WINE32=1 makes a 32-bit prefix for the i686 build (run inside
# scripts/i686-namespace.sh); otherwise the prefix is 64-bit only.
if [[ -n "${QUINDARA_WINE32:-}" ]]; then
  export WINEARCH=win32
else
  source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/wine64-env.sh"
fi
build_dir=$(cd "$1" && pwd)
persian=${2:-}
prefix="$build_dir/wineprefix${persian:+-persian}"
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
# The 64-bit loader, named explicitly: the programs and tests are x86-64.
marker="$prefix/.quindara-ready-4"
if [[ ! -f "$marker" ]]; then
  echo "Preparing the Wine prefix $prefix (first time only)..." >&2
  wine wineboot -i >/dev/null 2>&1 || true
  reg_file="$prefix/quindara-settings.reg"
  {
    printf 'REGEDIT4\n\n[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]\n"Managed"="N"\n"Decorated"="Y"\n\n'
    if [[ -n "$persian" ]]; then
      # The title bar's face, "MS Shell Dlg", stands for Tahoma in one step only.
      printf '[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes]\n"Tahoma"="DejaVu Sans"\n"MS Shell Dlg"="DejaVu Sans"\n"MS Shell Dlg 2"="DejaVu Sans"\n'
    else
      printf '[HKEY_LOCAL_MACHINE\\Software\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes]\n"Tahoma"=-\n'
    fi
  } >"$reg_file"
  wine regedit /S "$reg_file" >/dev/null 2>&1
  wineserver -w
  touch "$marker"
fi
echo "$prefix"
