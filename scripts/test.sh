#!/usr/bin/env bash
# Builds and runs every test: the native core tests (plain and sanitized),
# a short fuzz run, the benchmarks' smoke run, and the Windows program's
# tests under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bash scripts/test-native.sh
if [ -f scripts/test-windows.sh ]; then
  bash scripts/test-windows.sh
fi
