#!/usr/bin/env python3
"""Write a Windows bitmap (.bmp) from a binary PPM (P6) raster.

Standard library only. Every layout uses the 14-byte BITMAPFILEHEADER and the
40-byte BITMAPINFOHEADER:

  rgb24          24 bits per pixel, uncompressed, rows bottom-up
  rgb24-topdown  24 bits per pixel, uncompressed, negative height (rows top-down)
  rgb32          32 bits per pixel (B, G, R, unused byte 0xFF), uncompressed, bottom-up
  pal8           8-bit palette, uncompressed, bottom-up
  rle8           8-bit palette, RLE8 compression (biCompression = 1), bottom-up
  pal4           4-bit palette (16 entries), uncompressed, bottom-up

Palette layouts need a raster with few enough distinct colours (256 or 16);
reduce the colours first (for example with ImageMagick: +dither -colors N).

Usage: bmp_write.py LAYOUT IN.ppm OUT.bmp
       (IN may be "-" for standard input)
"""

import struct
import sys

BI_RGB = 0
BI_RLE8 = 1
PELS_PER_METRE = 3780  # 96 dots per inch

LAYOUTS = ("rgb24", "rgb24-topdown", "rgb32", "pal8", "rle8", "pal4")


class Raster:
    """Width, height and rows of (r, g, b) bytes, top row first."""

    def __init__(self, width, height, data):
        if len(data) != width * height * 3:
            raise ValueError("raster data has the wrong length")
        self.width = width
        self.height = height
        self.data = bytes(data)

    def row(self, y):
        n = self.width * 3
        return self.data[y * n:(y + 1) * n]

    def pixels(self, y):
        r = self.row(y)
        return [(r[i], r[i + 1], r[i + 2]) for i in range(0, len(r), 3)]


def read_ppm(blob):
    """Parse a binary PPM (P6, maxval up to 255)."""
    if blob[:2] != b"P6":
        raise ValueError("not a binary PPM (P6) file")
    fields = []
    pos = 2
    while len(fields) < 3:
        c = blob[pos:pos + 1]
        if not c:
            raise ValueError("truncated PPM header")
        if c == b"#":
            while blob[pos:pos + 1] not in (b"\n", b"\r", b""):
                pos += 1
        elif c.isspace():
            pos += 1
        else:
            start = pos
            while blob[pos:pos + 1].isdigit():
                pos += 1
            if start == pos:
                raise ValueError("bad PPM header")
            fields.append(int(blob[start:pos]))
    pos += 1  # the single whitespace byte after maxval
    width, height, maxval = fields
    if maxval != 255:
        raise ValueError("only 8-bit PPM (maxval 255) is supported")
    data = blob[pos:pos + width * height * 3]
    return Raster(width, height, data)


def _headers(width, height_field, bits, compression, image_size, colours):
    palette_size = 4 * colours
    offset = 14 + 40 + palette_size
    file_size = offset + image_size
    file_header = struct.pack("<2sIHHI", b"BM", file_size, 0, 0, offset)
    info_header = struct.pack(
        "<IiiHHIIiiII",
        40,             # biSize
        width,          # biWidth
        height_field,   # biHeight (negative: top-down rows)
        1,              # biPlanes
        bits,           # biBitCount
        compression,    # biCompression
        image_size,     # biSizeImage
        PELS_PER_METRE,  # biXPelsPerMeter
        PELS_PER_METRE,  # biYPelsPerMeter
        colours,        # biClrUsed
        0,              # biClrImportant
    )
    return file_header + info_header


def _pad(row):
    return row + b"\0" * (-len(row) % 4)


def encode_rgb24(r, top_down=False):
    order = range(r.height) if top_down else range(r.height - 1, -1, -1)
    rows = []
    for y in order:
        src = r.row(y)
        bgr = bytearray(len(src))
        bgr[0::3] = src[2::3]
        bgr[1::3] = src[1::3]
        bgr[2::3] = src[0::3]
        rows.append(_pad(bytes(bgr)))
    body = b"".join(rows)
    height_field = -r.height if top_down else r.height
    return _headers(r.width, height_field, 24, BI_RGB, len(body), 0) + body


def encode_rgb32(r):
    rows = []
    for y in range(r.height - 1, -1, -1):
        src = r.row(y)
        out = bytearray(r.width * 4)
        out[0::4] = src[2::3]
        out[1::4] = src[1::3]
        out[2::4] = src[0::3]
        out[3::4] = b"\xff" * r.width
        rows.append(bytes(out))
    body = b"".join(rows)
    return _headers(r.width, r.height, 32, BI_RGB, len(body), 0) + body


def build_palette(r, limit):
    """Distinct colours, most frequent first, and the index rows (top first)."""
    counts = {}
    for y in range(r.height):
        for p in r.pixels(y):
            counts[p] = counts.get(p, 0) + 1
    if len(counts) > limit:
        raise ValueError("raster has %d colours; this layout allows %d" % (len(counts), limit))
    palette = sorted(counts, key=lambda c: (-counts[c], c))
    index = {c: i for i, c in enumerate(palette)}
    rows = [[index[p] for p in r.pixels(y)] for y in range(r.height)]
    return palette, rows


def _palette_bytes(palette, entries):
    out = bytearray()
    for (red, green, blue) in palette:
        out += bytes((blue, green, red, 0))
    out += b"\0\0\0\0" * (entries - len(palette))
    return bytes(out)


def encode_pal8(r):
    palette, rows = build_palette(r, 256)
    body = b"".join(_pad(bytes(rows[y])) for y in range(r.height - 1, -1, -1))
    return (_headers(r.width, r.height, 8, BI_RGB, len(body), len(palette))
            + _palette_bytes(palette, len(palette)) + body)


def encode_pal4(r):
    palette, rows = build_palette(r, 16)
    out = []
    for y in range(r.height - 1, -1, -1):
        row = rows[y] + [0] * (r.width % 2)
        packed = bytes((row[i] << 4) | row[i + 1] for i in range(0, len(row), 2))
        out.append(_pad(packed))
    body = b"".join(out)
    return (_headers(r.width, r.height, 4, BI_RGB, len(body), 16)
            + _palette_bytes(palette, 16) + body)


def rle8_row(row):
    """RLE8-encode one row of palette indices (without the end-of-line code).

    Encoded mode: a count byte (1-255) and the index repeated that many times.
    Absolute mode: 0x00, a count (3-255), that many indices, and a pad byte when
    the count is odd so the next code starts on a 16-bit boundary.
    """
    out = bytearray()
    literal = []

    def flush():
        lit = literal[:]
        literal.clear()
        while lit:
            chunk, lit = lit[:255], lit[255:]
            if len(chunk) >= 3:
                out.extend((0, len(chunk)))
                out.extend(chunk)
                if len(chunk) % 2:
                    out.append(0)
            else:
                for v in chunk:
                    out.extend((1, v))

    i = 0
    n = len(row)
    while i < n:
        v = row[i]
        j = i + 1
        while j < n and row[j] == v and j - i < 255:
            j += 1
        run = j - i
        if run >= 3:
            flush()
            out.extend((run, v))
        else:
            literal.extend(row[i:j])
        i = j
    flush()
    return bytes(out)


def encode_rle8(r):
    palette, rows = build_palette(r, 256)
    body = bytearray()
    for k, y in enumerate(range(r.height - 1, -1, -1)):
        body += rle8_row(rows[y])
        if k < r.height - 1:
            body += b"\x00\x00"  # end of line
    body += b"\x00\x01"  # end of bitmap
    return (_headers(r.width, r.height, 8, BI_RLE8, len(body), len(palette))
            + _palette_bytes(palette, len(palette)) + bytes(body))


def encode(layout, raster):
    if layout == "rgb24":
        return encode_rgb24(raster)
    if layout == "rgb24-topdown":
        return encode_rgb24(raster, top_down=True)
    if layout == "rgb32":
        return encode_rgb32(raster)
    if layout == "pal8":
        return encode_pal8(raster)
    if layout == "rle8":
        return encode_rle8(raster)
    if layout == "pal4":
        return encode_pal4(raster)
    raise ValueError("unknown layout %r (one of %s)" % (layout, ", ".join(LAYOUTS)))


def main(argv):
    if len(argv) != 4 or argv[1] not in LAYOUTS:
        sys.stderr.write(__doc__)
        return 2
    layout, src, dst = argv[1:]
    blob = sys.stdin.buffer.read() if src == "-" else open(src, "rb").read()
    raster = read_ppm(blob)
    data = encode(layout, raster)
    with open(dst, "wb") as f:
        f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
