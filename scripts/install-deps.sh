#!/usr/bin/env bash
# Installs what building and testing need on a fresh Debian 12 machine (as
# root). Safe to run again: it only adds what is missing.
#
# What it changes on the machine, beyond installing Debian packages:
# - enables the i386 architecture (dpkg --add-architecture i386), for the
#   32-bit Wine that runs the i686 build;
# - adds Debian's bookworm-backports to apt's sources
#   (/etc/apt/sources.list.d/bookworm-backports.list), pinned at its default
#   low priority so nothing else is taken from it; only QEMU's user-mode
#   emulator is installed from there (bookworm's QEMU 7.2 needs minutes for
#   what 10.0 does in seconds under 32-bit Wine).
# It registers nothing in binfmt_misc: scripts/i686-namespace.sh does that in
# a private namespace, only while the 32-bit tests run.
set -euo pipefail
packages=(
  cmake g++ make clang libclang-rt-14-dev libgtest-dev libgmock-dev libbenchmark-dev
  g++-mingw-w64-i686 g++-mingw-w64-x86-64 binutils-mingw-w64-i686 binutils-mingw-w64-x86-64
  wine64 wine32:i386 libc6:i386 xvfb xauth x11-apps xdotool icoutils imagemagick fonts-dejavu-core python3
)
backports_list=/etc/apt/sources.list.d/bookworm-backports.list
export DEBIAN_FRONTEND=noninteractive
need_update=
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  dpkg --add-architecture i386
  need_update=1
fi
if ! grep -rqs '^[^#]*bookworm-backports' /etc/apt/sources.list /etc/apt/sources.list.d/; then
  echo "deb http://deb.debian.org/debian bookworm-backports main" >"$backports_list"
  need_update=1
fi

installed() {
  dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}
missing=()
for p in "${packages[@]}"; do
  installed "$p" || missing+=("$p")
done
qemu_missing=
case "$(dpkg-query -W -f='${Version}' qemu-user 2>/dev/null || true)" in
  *bpo12*) ;;
  *) qemu_missing=1 ;;
esac
if ((${#missing[@]})) || [[ -n "$qemu_missing" ]]; then
  need_update=1
fi
if [[ -n "$need_update" ]]; then
  apt-get update -qq
fi
if ((${#missing[@]})); then
  apt-get install -y -qq "${missing[@]}"
fi
if [[ -n "$qemu_missing" ]]; then
  apt-get install -y -qq --no-install-recommends -t bookworm-backports qemu-user
fi
