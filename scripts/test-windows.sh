#!/usr/bin/env bash
# Builds the Windows program for x86-64 (build-win64, where most tests run)
# and for i686 (build-win32, the release artifact), checks both executables'
# resources, and runs the x86-64 tests under 64-bit Wine on a private X
# display. The i686 build's tests run in scripts/test-i686.sh.
# Works non-interactively on a fresh Debian 12 as root.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/wine64-env.sh
export CI=${CI:-true}
jobs=$(nproc)

scripts/install-deps.sh </dev/null

echo "== Configuring and building build-win64 (x86-64, tests)"
cmake --preset win64 >/dev/null
cmake --build build-win64 -j "$jobs"

echo "== Configuring and building build-win32 (i686, release)"
# The preset scripts/test-i686.sh builds and runs its tests with.
cmake --preset win32 >/dev/null
cmake --build build-win32 -j "$jobs" --target Quindara vcurve

status=0
if [[ -x tests/pe/check-resources.sh ]]; then
  echo "== Checking the executables"
  tests/pe/check-resources.sh --machine i386 build-win32/bin/Quindara.exe || status=1
  tests/pe/check-resources.sh --machine x86-64 build-win64/bin/Quindara.exe || status=1
fi

echo "== Running the tests under Wine"
# Everything below runs inside one virtual display of its own.
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -euo pipefail
  export WINEPREFIX=$(tests/gui/prepare-wine-prefix.sh build-win64) WINEDEBUG=-all
  test_dir=build-win64
  [[ -f build-win64/CTestTestfile.cmake ]] || test_dir=build-win64/tests/gui
  ctest --test-dir "$test_dir" --output-on-failure --timeout 600 2>&1 | tee build-win64/ctest.log
  wineserver -k || true
' || status=1

echo "== Summary"
grep -E "tests passed|tests failed|The following tests" -A20 build-win64/ctest.log | sed -n "1,25p" || true
exit $status
