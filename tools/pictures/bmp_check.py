#!/usr/bin/env python3
"""Decode a .bmp written by bmp_write.py and compare it with its source raster.

A small independent reader (standard library only) for the layouts that
bmp_write.py writes: 4-, 8-, 24- and 32-bit BI_RGB, bottom-up or top-down,
and 8-bit RLE8. It checks the header fields, decodes the pixels and, when a
PPM is given, checks that every pixel matches.

Usage: bmp_check.py FILE.bmp [SOURCE.ppm]
Prints one line describing the layout; exits non-zero on any mismatch.
"""

import struct
import sys

from bmp_write import read_ppm


class BmpError(Exception):
    pass


def decode(blob):
    if blob[:2] != b"BM":
        raise BmpError("no BM signature")
    file_size, _r1, _r2, offset = struct.unpack_from("<IHHI", blob, 2)
    if file_size != len(blob):
        raise BmpError("bfSize %d but file has %d bytes" % (file_size, len(blob)))
    (size, width, height, planes, bits, compression, image_size,
     _xppm, _yppm, used, _important) = struct.unpack_from("<IiiHHIIiiII", blob, 14)
    if size != 40:
        raise BmpError("info header is %d bytes, expected 40" % size)
    if planes != 1:
        raise BmpError("biPlanes is %d" % planes)
    top_down = height < 0
    h = abs(height)
    colours = used or (1 << bits if bits <= 8 else 0)
    palette = []
    for i in range(colours):
        b, g, r, _ = blob[54 + 4 * i:58 + 4 * i]
        palette.append((r, g, b))
    if offset != 54 + 4 * colours:
        raise BmpError("bfOffBits %d, expected %d" % (offset, 54 + 4 * colours))
    body = blob[offset:]
    if image_size and image_size != len(body):
        raise BmpError("biSizeImage %d but pixel data has %d bytes" % (image_size, len(body)))
    rows = [None] * h  # top row first

    def put(k, row):
        rows[k if top_down else h - 1 - k] = row

    if compression == 0:
        stride = (width * bits + 31) // 32 * 4
        if len(body) < stride * h:
            raise BmpError("pixel data too short")
        for k in range(h):
            line = body[k * stride:(k + 1) * stride]
            if bits == 24:
                row = [(line[3 * x + 2], line[3 * x + 1], line[3 * x]) for x in range(width)]
            elif bits == 32:
                row = [(line[4 * x + 2], line[4 * x + 1], line[4 * x]) for x in range(width)]
            elif bits == 8:
                row = [palette[line[x]] for x in range(width)]
            elif bits == 4:
                row = [palette[(line[x // 2] >> (4 if x % 2 == 0 else 0)) & 15] for x in range(width)]
            else:
                raise BmpError("unsupported bit count %d" % bits)
            put(k, row)
        desc = "%d-bit%s uncompressed, %s" % (
            bits, " palette (%d colours)" % colours if bits <= 8 else "",
            "top-down (negative height)" if top_down else "bottom-up")
    elif compression == 1:
        if bits != 8 or top_down:
            raise BmpError("RLE8 needs 8 bits and a positive height")
        idx = [[0] * width for _ in range(h)]
        x = y = 0
        p = 0
        ended = False
        while p + 1 < len(body):
            a, b = body[p], body[p + 1]
            p += 2
            if a > 0:
                if y >= h or x + a > width:
                    raise BmpError("encoded run past the row at line %d" % y)
                for _ in range(a):
                    idx[y][x] = b
                    x += 1
            elif b == 0:
                x = 0
                y += 1
            elif b == 1:
                ended = True
                break
            elif b == 2:
                x += body[p]
                y += body[p + 1]
                p += 2
            else:
                if b < 3:
                    raise BmpError("absolute run shorter than 3")
                if y >= h or x + b > width:
                    raise BmpError("absolute run past the row at line %d" % y)
                for v in body[p:p + b]:
                    idx[y][x] = v
                    x += 1
                p += b + (b % 2)
        if not ended:
            raise BmpError("no end-of-bitmap code")
        if p != len(body):
            raise BmpError("%d bytes after end of bitmap" % (len(body) - p))
        for k in range(h):
            if max(idx[k]) >= colours:
                raise BmpError("index beyond the palette")
            put(k, [palette[v] for v in idx[k]])
        desc = "8-bit palette (%d colours), RLE8 compressed, bottom-up" % colours
    else:
        raise BmpError("unsupported compression %d" % compression)
    return width, h, rows, desc


def main(argv):
    if len(argv) not in (2, 3):
        sys.stderr.write(__doc__)
        return 2
    blob = open(argv[1], "rb").read()
    try:
        width, height, rows, desc = decode(blob)
    except BmpError as e:
        print("%s: %s" % (argv[1], e))
        return 1
    if len(argv) == 3:
        src = read_ppm(open(argv[2], "rb").read())
        if (src.width, src.height) != (width, height):
            print("%s: size %dx%d, source %dx%d" % (argv[1], width, height, src.width, src.height))
            return 1
        for y in range(height):
            if rows[y] != src.pixels(y):
                print("%s: row %d differs from the source" % (argv[1], y))
                return 1
    print("%s: %dx%d, %s, %d bytes" % (argv[1], width, height, desc, len(blob)))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
