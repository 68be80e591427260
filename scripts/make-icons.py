#!/usr/bin/env python3
"""Draws the program's icon and the maker's mark and writes them as .ico files.

    make-icons.py [--out DIR] [--preview DIR]

quindara.ico  a crest vertical curve between its two grade lines, with set-out
              stakes down to a datum line, on a blue tile. Five images:
              256x256 RGBA stored as PNG, then 48, 32, 24 and 16 pixels as
              24-bit bitmaps with a 1-bit mask (no alpha channel).
torvessan.ico the maker's mark: a hooked "T" on a plum disc. Three images,
              48, 32 and 16 pixels, 32-bit bitmaps with alpha and a 1-bit mask.

The pictures are drawn here from their geometry, so the output is the same on
every run; the .ico files are committed next to the resource script and this
script is what regenerates them. --preview also writes each image as a PNG.

Shapes are signed distance functions in design units (a 256-unit square);
each pixel is painted with the coverage clamp(0.5 - distance_in_pixels), which
antialiases edges without supersampling. Line widths and some positions are
chosen per size so that the small images stay crisp.
"""
import argparse
import math
import os
import struct
import zlib

DESIGN = 256.0


# ---------------------------------------------------------------- geometry

def seg_dist(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    ex, ey = px - ax, py - ay
    den = dx * dx + dy * dy
    t = 0.0 if den == 0 else max(0.0, min(1.0, (ex * dx + ey * dy) / den))
    qx, qy = ex - t * dx, ey - t * dy
    return math.sqrt(qx * qx + qy * qy)


class Stroke:
    """A polyline of a given width with round caps and joins."""

    def __init__(self, points, width):
        self.points = points
        self.half = width / 2.0
        xs = [p[0] for p in points]
        ys = [p[1] for p in points]
        self.box = (min(xs) - self.half, min(ys) - self.half,
                    max(xs) + self.half, max(ys) + self.half)

    def sdf(self, x, y):
        best = float("inf")
        pts = self.points
        for i in range(len(pts) - 1):
            d = seg_dist(x, y, pts[i][0], pts[i][1], pts[i + 1][0], pts[i + 1][1])
            if d < best:
                best = d
        return best - self.half


class Disc:
    def __init__(self, cx, cy, r):
        self.cx, self.cy, self.r = cx, cy, r
        self.box = (cx - r, cy - r, cx + r, cy + r)

    def sdf(self, x, y):
        return math.hypot(x - self.cx, y - self.cy) - self.r


class Ring:
    def __init__(self, cx, cy, r, width):
        self.cx, self.cy, self.r, self.half = cx, cy, r, width / 2.0
        e = r + self.half
        self.box = (cx - e, cy - e, cx + e, cy + e)

    def sdf(self, x, y):
        return abs(math.hypot(x - self.cx, y - self.cy) - self.r) - self.half


class RoundRect:
    def __init__(self, x0, y0, x1, y1, radius):
        self.cx, self.cy = (x0 + x1) / 2.0, (y0 + y1) / 2.0
        self.hw, self.hh = (x1 - x0) / 2.0, (y1 - y0) / 2.0
        self.r = radius
        self.box = (x0, y0, x1, y1)

    def sdf(self, x, y):
        qx = abs(x - self.cx) - self.hw + self.r
        qy = abs(y - self.cy) - self.hh + self.r
        outside = math.hypot(max(qx, 0.0), max(qy, 0.0))
        return outside + min(max(qx, qy), 0.0) - self.r


class Diamond:
    def __init__(self, cx, cy, r):
        self.cx, self.cy, self.r = cx, cy, r
        self.box = (cx - r, cy - r, cx + r, cy + r)

    def sdf(self, x, y):
        return (abs(x - self.cx) + abs(y - self.cy) - self.r) / math.sqrt(2.0)


# ---------------------------------------------------------------- painting

def hex_colour(text, alpha=1.0):
    text = text.lstrip("#")
    return (int(text[0:2], 16) / 255.0, int(text[2:4], 16) / 255.0,
            int(text[4:6], 16) / 255.0, alpha)


def mix(c0, c1, t):
    t = max(0.0, min(1.0, t))
    return tuple(a + (b - a) * t for a, b in zip(c0, c1))


class Canvas:
    """Premultiplied RGBA floats, painted with 'over'."""

    def __init__(self, size):
        self.n = size
        self.s = size / DESIGN
        self.px = [[0.0, 0.0, 0.0, 0.0] for _ in range(size * size)]

    def paint(self, shape, colour):
        """colour: an RGBA tuple, or a function of design (x, y) giving one."""
        n, s = self.n, self.s
        x0 = max(0, int(math.floor(shape.box[0] * s)) - 1)
        y0 = max(0, int(math.floor(shape.box[1] * s)) - 1)
        x1 = min(n, int(math.ceil(shape.box[2] * s)) + 2)
        y1 = min(n, int(math.ceil(shape.box[3] * s)) + 2)
        for py in range(y0, y1):
            y = (py + 0.5) / s
            for px in range(x0, x1):
                x = (px + 0.5) / s
                cover = 0.5 - shape.sdf(x, y) * s
                if cover <= 0.0:
                    continue
                cover = min(cover, 1.0)
                r, g, b, a = colour(x, y) if callable(colour) else colour
                a *= cover
                dst = self.px[py * n + px]
                k = 1.0 - a
                dst[0] = r * a + dst[0] * k
                dst[1] = g * a + dst[1] * k
                dst[2] = b * a + dst[2] * k
                dst[3] = a + dst[3] * k

    def straight_rgba(self):
        """Rows top to bottom of (r, g, b, a) bytes, not premultiplied."""
        rows = []
        n = self.n
        for py in range(n):
            row = []
            for px in range(n):
                r, g, b, a = self.px[py * n + px]
                a8 = int(round(a * 255.0))
                if a8 == 0:
                    row.append((0, 0, 0, 0))
                    continue
                row.append(tuple(min(255, int(round(c / a * 255.0))) for c in (r, g, b)) + (a8,))
            rows.append(row)
        return rows


# ---------------------------------------------------------------- the pictures

# The curve: an equal-tangent parabola from the start P1 to the end P2 whose
# grade lines meet at the vertex V, which lies halfway between them
# horizontally, so the quadratic through them has a vertical axis.
P1 = (44.0, 156.0)
V = (128.0, 60.0)
P2 = (212.0, 136.0)
DATUM_Y = 210.0


def curve_y(x):
    g1 = (V[1] - P1[1]) / (V[0] - P1[0])
    g2 = (P2[1] - V[1]) / (P2[0] - V[0])
    length = P2[0] - P1[0]
    dx = x - P1[0]
    return P1[1] + g1 * dx + (g2 - g1) / (2.0 * length) * dx * dx


def snap(centre_design, width_px, s):
    """Moves a line's centre so that its edges fall on pixel boundaries."""
    c = centre_design * s
    edge = round(c - width_px / 2.0)
    return (edge + width_px / 2.0) / s


# Per size: margin and corner radius of the tile, widths in pixels, number of
# stakes, and which details are drawn at all.
MAIN_LAYOUT = {
    256: dict(margin=10, radius=46, curve=14, stake=6, datum=6, grade=5,
              dot=9, stakes=7, dashed=True, vertex=True),
    48: dict(margin=2, radius=9, curve=3.2, stake=1.6, datum=1.6, grade=1.2,
             dot=1.9, stakes=5, dashed=False, vertex=False),
    32: dict(margin=1, radius=6, curve=2.4, stake=1.0, datum=1.0, grade=1.0,
             dot=0, stakes=5, dashed=False, vertex=False),
    24: dict(margin=1, radius=4, curve=2.0, stake=1.0, datum=1.0, grade=1.0,
             dot=0, stakes=3, dashed=False, vertex=False),
    16: dict(margin=0, radius=3, curve=1.6, stake=1.0, datum=1.0, grade=0,
             dot=0, stakes=3, dashed=False, vertex=False),
}

TILE_TOP = hex_colour("#2F72B8")
TILE_BOTTOM = hex_colour("#102F55")
CURVE = hex_colour("#FFC23A")
STAKE = hex_colour("#F3F7FB", 0.92)
GRADE = hex_colour("#B5D3F3", 0.85)
DATUM = hex_colour("#86B8EA")


def dashes(a, b, dash, gap):
    """Short strokes along the segment a-b."""
    length = math.hypot(b[0] - a[0], b[1] - a[1])
    ux, uy = (b[0] - a[0]) / length, (b[1] - a[1]) / length
    out = []
    t = 0.0
    while t < length:
        e = min(length, t + dash)
        out.append(((a[0] + ux * t, a[1] + uy * t), (a[0] + ux * e, a[1] + uy * e)))
        t = e + gap
    return out


def draw_main(size):
    lay = MAIN_LAYOUT[size]
    c = Canvas(size)
    s = c.s
    px = 1.0 / s  # one pixel in design units

    m = lay["margin"] * px
    tile = RoundRect(m, m, DESIGN - m, DESIGN - m, lay["radius"] * px)
    c.paint(tile, lambda x, y: mix(TILE_TOP, TILE_BOTTOM, (y - m) / (DESIGN - 2 * m)))

    # Grade lines, drawn past both ends of the curve and up to the vertex.
    if lay["grade"]:
        w = lay["grade"] * px
        e1 = (P1[0] - 0.25 * (V[0] - P1[0]), P1[1] - 0.25 * (V[1] - P1[1]))
        e2 = (P2[0] + 0.25 * (P2[0] - V[0]), P2[1] + 0.25 * (P2[1] - V[1]))
        for a, b in ((e1, V), (V, e2)):
            parts = dashes(a, b, 14.0, 9.0) if lay["dashed"] else [(a, b)]
            for p, q in parts:
                c.paint(Stroke([p, q], w), GRADE)
        if lay["vertex"]:
            c.paint(Ring(V[0], V[1], 9.0, 4.0), GRADE)

    datum_w = lay["datum"] * px
    datum_y = snap(DATUM_Y, lay["datum"], s)
    c.paint(Stroke([(30.0, datum_y), (DESIGN - 30.0, datum_y)], datum_w), DATUM)

    # Set-out stakes from the datum up to the curve, evenly spaced from start to end.
    count = lay["stakes"]
    stake_w = lay["stake"] * px
    tops = []
    for i in range(count):
        x = P1[0] + (P2[0] - P1[0]) * i / (count - 1)
        if lay["stake"] <= 1.0:
            x = snap(x, lay["stake"], s)
        top = curve_y(x)
        tops.append((x, top))
        c.paint(Stroke([(x, top), (x, datum_y)], stake_w), STAKE)

    samples = 64
    pts = []
    for i in range(samples + 1):
        x = P1[0] + (P2[0] - P1[0]) * i / samples
        pts.append((x, curve_y(x)))
    c.paint(Stroke(pts, lay["curve"] * px), CURVE)

    if lay["dot"]:
        for x, y in tops:
            c.paint(Disc(x, y, lay["dot"] * px), STAKE)
    return c


DISC_LIGHT = hex_colour("#C23A5C")
DISC_DARK = hex_colour("#4E1644")
MARK = hex_colour("#FFFFFF")
ACCENT = hex_colour("#F2B84B")

MARK_LAYOUT = {
    48: dict(margin=1.0, bar=5.0, accent=True),
    32: dict(margin=0.5, bar=4.0, accent=True),
    16: dict(margin=0.0, bar=2.0, accent=False),
}


def draw_mark(size):
    lay = MARK_LAYOUT[size]
    c = Canvas(size)
    s = c.s
    px = 1.0 / s
    r = DESIGN / 2.0 - lay["margin"] * px
    c.paint(Disc(128.0, 128.0, r),
            lambda x, y: mix(DISC_LIGHT, DISC_DARK, ((x - 128.0) + (y - 128.0)) / (2 * r) + 0.5))

    # A "T" whose stem turns into a hook to the right at its foot.
    w = lay["bar"] * px
    bar_y = snap(82.0, lay["bar"], s)
    stem_x = snap(118.0, lay["bar"], s)
    c.paint(Stroke([(66.0, bar_y), (186.0, bar_y)], w), MARK)
    hook_r = 34.0
    foot = 170.0
    hook = [(stem_x, bar_y), (stem_x, foot)]
    for i in range(1, 13):
        a = math.pi - (math.pi / 2.0) * i / 12.0
        hook.append((stem_x + hook_r + hook_r * math.cos(a), foot + hook_r * math.sin(a)))
    c.paint(Stroke(hook, w), MARK)
    if lay["accent"]:
        c.paint(Diamond(186.0, 150.0, 20.0), ACCENT)
    return c


# ---------------------------------------------------------------- file formats

def png_bytes(rows):
    """An 8-bit RGBA PNG, no interlace, every row with filter 0."""
    height, width = len(rows), len(rows[0])
    raw = bytearray()
    for row in rows:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    ihdr = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def dib_bytes(rows, bits):
    """An icon image: BITMAPINFOHEADER (height doubled for the mask), the
    colour rows bottom up, then the 1-bit AND mask bottom up; rows padded to
    four bytes. bits is 24 (no alpha: the mask alone cuts the shape out, and
    masked pixels are black so that XOR-drawing leaves the screen as it was)
    or 32 (straight alpha; the mask marks the fully transparent pixels for
    renderers that ignore alpha)."""
    height, width = len(rows), len(rows[0])
    colour_stride = (width * bits // 8 + 3) & ~3
    mask_stride = ((width + 31) // 32) * 4
    colour = bytearray()
    mask = bytearray()
    for row in reversed(rows):
        line = bytearray()
        bitsrow = bytearray(mask_stride)
        for x, (r, g, b, a) in enumerate(row):
            if bits == 24:
                transparent = a < 128
                line += bytes((0, 0, 0)) if transparent else bytes((b, g, r))
            else:
                transparent = a == 0
                line += bytes((b, g, r, a))
            if transparent:
                bitsrow[x // 8] |= 0x80 >> (x % 8)
        line += bytes(colour_stride - len(line))
        colour += line
        mask += bitsrow
    header = struct.pack("<IiiHHIIiiII", 40, width, 2 * height, 1, bits, 0,
                         len(colour) + len(mask), 0, 0, 0, 0)
    return header + bytes(colour) + bytes(mask)


def ico_bytes(images):
    """images: (size, bits, data) in directory order; bits 0 marks a PNG."""
    out = struct.pack("<HHH", 0, 1, len(images))
    offset = 6 + 16 * len(images)
    body = b""
    for size, bits, data in images:
        dim = 0 if size >= 256 else size
        out += struct.pack("<BBBBHHII", dim, dim, 0, 0, 1, bits, len(data), offset)
        offset += len(data)
        body += data
    return out + body


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", default=os.path.join(here, "..", "app", "resources"))
    parser.add_argument("--preview", help="also write every image as a PNG here")
    args = parser.parse_args()

    main_images = []
    for size in (256, 48, 32, 24, 16):
        rows = draw_main(size).straight_rgba()
        if args.preview:
            write(os.path.join(args.preview, "quindara-%d.png" % size), png_bytes(rows))
        if size == 256:
            main_images.append((size, 0, png_bytes(rows)))
        else:
            main_images.append((size, 24, dib_bytes(rows, 24)))

    mark_images = []
    for size in (48, 32, 16):
        rows = draw_mark(size).straight_rgba()
        if args.preview:
            write(os.path.join(args.preview, "torvessan-%d.png" % size), png_bytes(rows))
        mark_images.append((size, 32, dib_bytes(rows, 32)))

    write(os.path.join(args.out, "quindara.ico"), ico_bytes(main_images))
    write(os.path.join(args.out, "torvessan.ico"), ico_bytes(mark_images))


def write(path, data):
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
