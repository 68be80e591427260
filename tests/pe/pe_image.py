"""A small reader of PE executables: headers, imported DLLs and the resource tree.

Only what checking our own executables needs; every offset is bounds-checked
and a malformed file raises PeError with what was wrong and where.
"""
import struct

RT_NAMES = {
    1: "RT_CURSOR", 2: "RT_BITMAP", 3: "RT_ICON", 4: "RT_MENU", 5: "RT_DIALOG",
    6: "RT_STRING", 7: "RT_FONTDIR", 8: "RT_FONT", 9: "RT_ACCELERATOR",
    10: "RT_RCDATA", 11: "RT_MESSAGETABLE", 12: "RT_GROUP_CURSOR",
    14: "RT_GROUP_ICON", 16: "RT_VERSION", 17: "RT_DLGINCLUDE", 19: "RT_PLUGPLAY",
    20: "RT_VXD", 21: "RT_ANICURSOR", 22: "RT_ANIICON", 23: "RT_HTML", 24: "RT_MANIFEST",
}

MACHINES = {0x14C: "i386", 0x8664: "x86-64", 0xAA64: "arm64", 0x1C4: "armnt"}
SUBSYSTEMS = {1: "native", 2: "windows-gui", 3: "windows-cui"}


class PeError(Exception):
    pass


def type_label(t):
    return RT_NAMES.get(t, str(t)) if isinstance(t, int) else '"%s"' % t


class Resource:
    def __init__(self, rtype, name, lang, codepage, data):
        self.type = rtype        # int id or str name
        self.name = name         # int id or str name
        self.lang = lang         # int
        self.codepage = codepage
        self.data = data         # bytes

    def __repr__(self):
        return "%s %s lang %d, %d bytes" % (type_label(self.type), self.name, self.lang, len(self.data))


class PeImage:
    def __init__(self, data):
        self.data = data
        if self._u16(0) != 0x5A4D:
            raise PeError("no MZ signature")
        pe = self._u32(0x3C)
        if self._bytes(pe, 4) != b"PE\0\0":
            raise PeError("no PE signature at 0x%x" % pe)
        (self.machine, nsections, self.timestamp, _, _, opt_size,
         self.characteristics) = struct.unpack("<HHIIIHH", self._bytes(pe + 4, 20))
        opt = pe + 24
        self.magic = self._u16(opt)
        if self.magic == 0x10B:
            self.subsystem = self._u16(opt + 68)
            ndirs = self._u32(opt + 92)
            dirs = opt + 96
        elif self.magic == 0x20B:
            self.subsystem = self._u16(opt + 68)
            ndirs = self._u32(opt + 108)
            dirs = opt + 112
        else:
            raise PeError("unknown optional header magic 0x%x" % self.magic)
        self.directories = []
        for i in range(min(ndirs, 16)):
            self.directories.append((self._u32(dirs + 8 * i), self._u32(dirs + 8 * i + 4)))
        while len(self.directories) < 16:
            self.directories.append((0, 0))
        self.sections = []
        sec = opt + opt_size
        for i in range(nsections):
            base = sec + 40 * i
            name = self._bytes(base, 8).rstrip(b"\0").decode("ascii", "replace")
            vsize, vaddr, rawsize, rawptr = struct.unpack("<IIII", self._bytes(base + 8, 16))
            self.sections.append((name, vaddr, vsize, rawptr, rawsize))

    # -- raw access

    def _bytes(self, off, n):
        if off < 0 or off + n > len(self.data):
            raise PeError("read of %d bytes at 0x%x past the end of the file (%d bytes)"
                          % (n, off, len(self.data)))
        return self.data[off:off + n]

    def _u16(self, off):
        return struct.unpack("<H", self._bytes(off, 2))[0]

    def _u32(self, off):
        return struct.unpack("<I", self._bytes(off, 4))[0]

    def rva_to_offset(self, rva):
        for name, vaddr, vsize, rawptr, rawsize in self.sections:
            if vaddr <= rva < vaddr + max(vsize, rawsize):
                if rva - vaddr >= rawsize:
                    raise PeError("RVA 0x%x lies in the uninitialised part of %s" % (rva, name))
                return rawptr + (rva - vaddr)
        raise PeError("RVA 0x%x is in no section" % rva)

    def read_rva(self, rva, n):
        return self._bytes(self.rva_to_offset(rva), n)

    def cstring_at_rva(self, rva):
        off = self.rva_to_offset(rva)
        end = self.data.find(b"\0", off)
        if end < 0:
            raise PeError("unterminated string at RVA 0x%x" % rva)
        return self.data[off:end].decode("ascii", "replace")

    # -- properties

    @property
    def machine_name(self):
        return MACHINES.get(self.machine, "0x%x" % self.machine)

    @property
    def format_name(self):
        return {0x10B: "PE32", 0x20B: "PE32+"}[self.magic]

    @property
    def subsystem_name(self):
        return SUBSYSTEMS.get(self.subsystem, str(self.subsystem))

    # -- imports

    def imports(self):
        """[(dll, [function names or '#ordinal'], delayed)] in table order."""
        out = []
        rva, size = self.directories[1]
        if rva:
            off = self.rva_to_offset(rva)
            while True:
                lookup, _, _, name_rva, iat = struct.unpack("<IIIII", self._bytes(off, 20))
                if not (lookup or name_rva or iat):
                    break
                out.append((self.cstring_at_rva(name_rva), self._thunks(lookup or iat), False))
                off += 20
        rva, size = self.directories[13]
        if rva:
            off = self.rva_to_offset(rva)
            while True:
                fields = struct.unpack("<8I", self._bytes(off, 32))
                if not any(fields):
                    break
                name_rva, int_rva = fields[1], fields[4]
                out.append((self.cstring_at_rva(name_rva), self._thunks(int_rva) if int_rva else [], True))
                off += 32
        return out

    def _thunks(self, rva):
        names = []
        width = 4 if self.magic == 0x10B else 8
        flag = 1 << (8 * width - 1)
        off = self.rva_to_offset(rva)
        while True:
            raw = self._bytes(off, width)
            value = struct.unpack("<I" if width == 4 else "<Q", raw)[0]
            if value == 0:
                break
            if value & flag:
                names.append("#%d" % (value & 0xFFFF))
            else:
                names.append(self.cstring_at_rva((value & 0x7FFFFFFF) + 2))
            off += width
        return names

    # -- resources

    def resources(self):
        """Every leaf of the three-level tree, in directory order."""
        rva, size = self.directories[2]
        if not rva:
            return []
        self._rsrc = self.rva_to_offset(rva)
        out = []
        for tkey, toff, _ in self._entries(0, "type"):
            for nkey, noff, _ in self._entries(toff, "name"):
                for lkey, loff, is_dir in self._entries(noff, "language"):
                    if is_dir:
                        raise PeError("language entry %s under %s/%s is a directory" % (lkey, tkey, nkey))
                    data_rva, dsize, codepage, _ = struct.unpack("<IIII", self._bytes(self._rsrc + loff, 16))
                    out.append(Resource(tkey, nkey, lkey, codepage, self.read_rva(data_rva, dsize)))
        return out

    def resource_directory_order(self):
        """For each directory of the tree: (path, keys as listed). Lookups
        binary-search the named entries and then the id entries, so each run
        must be in ascending order for a resource to be found at all."""
        rva, _ = self.directories[2]
        if not rva:
            return []
        self._rsrc = self.rva_to_offset(rva)
        out = []

        def walk(off, path, level):
            entries = self._entries(off, level)
            out.append((path, [k for k, _, _ in entries]))
            if level == "language":
                return
            nxt = {"type": "name", "name": "language"}[level]
            for key, sub, is_dir in entries:
                if not is_dir:
                    raise PeError("%s entry %s is not a directory" % (level, key))
                walk(sub, path + [key], nxt)

        walk(0, [], "type")
        return out

    def _entries(self, off, level):
        base = self._rsrc + off
        named, ids = struct.unpack("<HH", self._bytes(base + 12, 4))
        entries = []
        for i in range(named + ids):
            name, target = struct.unpack("<II", self._bytes(base + 16 + 8 * i, 8))
            if name & 0x80000000:
                soff = self._rsrc + (name & 0x7FFFFFFF)
                length = self._u16(soff)
                key = self._bytes(soff + 2, 2 * length).decode("utf-16-le")
            else:
                key = name & 0xFFFF
            is_dir = bool(target & 0x80000000)
            entries.append((key, target & 0x7FFFFFFF, is_dir))
        return entries
