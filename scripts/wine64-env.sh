# Sourced by the scripts that run the x86-64 build under Wine: puts the
# 64-bit-only `wine` first on PATH. Debian's wineboot, winecfg and friends
# start `wine-stable` from PATH, so they follow too.
quindara_wine64_dir="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/wine64"
case ":$PATH:" in
  *":$quindara_wine64_dir:"*) ;;
  *) export PATH="$quindara_wine64_dir:$PATH" ;;
esac
export WINELOADER=/usr/lib/wine/wine64
