#!/usr/bin/env bash
# Runs the about box's Windows tests under Wine in the build's private prefix
# and a virtual display:
#   about_run.sh <build dir> <about_tests.exe> <Quindara.exe> [test filter]
# Every Wine process, the Wine server included, starts and ends inside the
# display's lifetime: a server left running from outside it (winepath starts
# one) would still be bound to no display or to one that is gone.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/../../scripts/wine64-env.sh"
here=$(cd "$(dirname "$0")" && pwd)
build_dir=$1 tests_exe=$2 program_exe=$3 filter=${4:-}
prefix=$(bash "$here/prepare-wine-prefix.sh" "$build_dir")
export WINEPREFIX="$prefix" WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineserver -w
export ABOUT_TESTS_EXE="$tests_exe" ABOUT_PROGRAM_EXE="$program_exe" ABOUT_FILTER="$filter"
exec xvfb-run -a -s '-screen 0 1280x1024x24' bash -c '
  export QUINDARA_EXE="$(winepath -w "$ABOUT_PROGRAM_EXE")"
  rc=0
  wine "$ABOUT_TESTS_EXE" $ABOUT_FILTER || rc=$?
  wineserver -w
  exit $rc'
