#!/usr/bin/env bash
# Checks a built Quindara.exe: PE format and subsystem, imported DLLs, and the
# manifest, icons, version record and form designs among its resources.
#   tests/pe/check-resources.sh [--machine i386|x86-64] <exe>
set -euo pipefail
exec python3 "$(dirname "$0")/check_resources.py" "$@"
