#!/usr/bin/env bash
# Builds the i686 Windows program (the release artifact) with its tests and
# runs them under 32-bit Wine, in a 32-bit prefix of their own
# (build-win32/wineprefix), on a virtual display. 32-bit x86 code runs under
# QEMU's user-mode emulator, registered only inside scripts/i686-namespace.sh.
# A machine that cannot do that fails here with a message; nothing is skipped.
set -euo pipefail
cd "$(dirname "$0")/.."
export CI=${CI:-true}
jobs=$(nproc)
# Plain `wine` must be Debian's, which picks the 32-bit loader.
PATH=$(tr ':' '\n' <<<"$PATH" | grep -vx "$(pwd)/scripts/wine64" | paste -sd:)
unset WINELOADER

scripts/install-deps.sh </dev/null

echo "== Configuring and building build-win32 (i686, release artifact and its tests)"
cmake --preset win32 >/dev/null
cmake --build build-win32 -j "$jobs"

# The tests that hold for the shipped build: the core's and the profile
# readers' tests, the real program driven from outside (with its grid's copy
# against the native vcurve), and vcurve.exe against the native vcurve.
tests=${QUINDARA_I686_TESTS:-'^(core_windows|profile_io_windows|program|program_copy_native|about_program|vcurve_i686_corpus|vcurve_i686_failures)$'}

echo "== Running the i686 tests under 32-bit Wine"
start=$(date +%s)
status=0
scripts/i686-namespace.sh xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -euo pipefail
  export QUINDARA_WINE32=1
  export WINEPREFIX=$(tests/gui/prepare-wine-prefix.sh build-win32) WINEDEBUG=-all
  # One wineserver for the whole run: starting one per test costs seconds
  # here. Its system processes (services.exe and friends) start with the
  # first Wine program and live as long as the server: start them here, away
  # from ctest, or they keep a test'"'"'s output pipe open and ctest waits for
  # them forever.
  wineserver -p
  wine wineboot.exe </dev/null >/dev/null 2>&1
  status=0
  ctest --test-dir build-win32 -R "$1" --output-on-failure --timeout 1200 2>&1 | tee build-win32/ctest.log || status=1
  wineserver -k || true
  exit $status
' i686 "$tests" || status=1
echo "== i686 tests took $(( $(date +%s) - start )) s"
grep -E "tests passed|tests failed|The following tests" -A20 build-win32/ctest.log | sed -n "1,25p" || true

echo "== Screenshot of the i686 program after the crest example"
start=$(date +%s)
tests/gui/screenshot-i686.sh build-win32 || status=1
echo "== i686 screenshot took $(( $(date +%s) - start )) s"
exit $status
