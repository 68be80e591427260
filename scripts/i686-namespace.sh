#!/usr/bin/env bash
# Runs a command where 32-bit x86 Linux programs run, so that 32-bit Wine
# can start the i686 build:
#
#   scripts/i686-namespace.sh <command> [args...]
#
# This machine's kernel runs no 32-bit program itself. The command runs in a
# user and mount namespace of its own, with a private binfmt_misc instance in
# which QEMU's user-mode emulator is registered for 32-bit x86 ELF programs.
# The registration lives and dies with the namespace: outside it nothing
# changes, so the x86-64 Wine prefixes never start 32-bit parts under
# emulation. QEMU must reserve the whole 32-bit address space for Wine,
# hence QEMU_RESERVED_VA.
set -euo pipefail
qemu=${QUINDARA_QEMU_I386:-/usr/bin/qemu-i386}

fail() {
  echo "i686: $*" >&2
  echo "i686: the 32-bit tests cannot run on this machine (see scripts/install-deps.sh)." >&2
  exit 1
}

if [[ "${1:-}" != --inside ]]; then
  (($#)) || { echo "usage: $0 <command> [args...]" >&2; exit 2; }
  [[ -x "$qemu" ]] || fail "no QEMU user-mode emulator at $qemu"
  [[ -x /usr/lib/wine/wine ]] || fail "no 32-bit Wine loader (wine32:i386) at /usr/lib/wine/wine"
  exec unshare --user --map-root-user --mount --propagation private "$0" --inside "$@" ||
    fail "could not make a user and mount namespace (unshare)"
fi
shift

mount -t binfmt_misc binfmt_misc /proc/sys/fs/binfmt_misc 2>/dev/null ||
  fail "could not mount a private binfmt_misc (needs Linux 6.7 or later)"
# The magic and mask of a 32-bit little-endian x86 ELF executable or shared
# object; F opens the emulator now, so it is found whatever the root is later.
magic='\x7fELF\x01\x01\x01\x00\x00\x00\x00\x00\x00\x00\x00\x00\x02\x00\x03\x00'
mask='\xff\xff\xff\xff\xff\xfe\xfe\x00\xff\xff\xff\xff\xff\xff\xff\xff\xfe\xff\xff\xff'
printf '%s' ":qemu-i386:M::$magic:$mask:$qemu:F" >/proc/sys/fs/binfmt_misc/register 2>/dev/null ||
  fail "could not register $qemu for 32-bit x86 programs in binfmt_misc"
export QEMU_RESERVED_VA=0xffff0000
/usr/lib/wine/wine --version >/dev/null 2>&1 ||
  fail "the 32-bit Wine loader does not start under $qemu"
exec "$@"
