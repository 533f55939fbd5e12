#!/usr/bin/env python3
"""Round-trip tests for bmp_write.py using the reader in bmp_check.py.

Run: python3 test_bmp_write.py   (standard library only)
"""

import random
import unittest

from bmp_check import decode
from bmp_write import Raster, encode, rle8_row


def raster_from_rows(rows):
    w, h = len(rows[0]), len(rows)
    return Raster(w, h, bytes(c for row in rows for p in row for c in p))


def random_raster(rng, w, h, colours, runny):
    pal = [(rng.randrange(256), rng.randrange(256), rng.randrange(256)) for _ in range(colours)]
    rows = []
    for _ in range(h):
        row = []
        while len(row) < w:
            c = rng.choice(pal)
            n = rng.choice((1, 1, 2, 3, 7, 300)) if runny else 1
            row.extend([c] * n)
        rows.append(row[:w])
    return raster_from_rows(rows)


class RoundTrip(unittest.TestCase):
    def check(self, layout, r):
        w, h, rows, _ = decode(encode(layout, r))
        self.assertEqual((w, h), (r.width, r.height))
        for y in range(h):
            self.assertEqual(rows[y], r.pixels(y), "%s row %d" % (layout, y))

    def test_all_layouts(self):
        rng = random.Random(1)
        for w in (1, 2, 3, 4, 5, 17, 256, 257, 600):
            for layout, colours in (("rgb24", 1000), ("rgb24-topdown", 1000), ("rgb32", 1000),
                                    ("pal8", 256), ("rle8", 256), ("pal4", 16)):
                for runny in (False, True):
                    self.check(layout, random_raster(rng, w, 5, min(colours, 4 * w), runny))

    def test_rle8_codes(self):
        self.assertEqual(rle8_row([5, 5, 5, 5]), bytes((4, 5)))
        self.assertEqual(rle8_row([1, 2]), bytes((1, 1, 1, 2)))
        self.assertEqual(rle8_row([1, 2, 3]), bytes((0, 3, 1, 2, 3, 0)))
        self.assertEqual(rle8_row([1, 2, 3, 4]), bytes((0, 4, 1, 2, 3, 4)))
        self.assertEqual(rle8_row([7] * 300), bytes((255, 7, 45, 7)))
        lit = list(range(256))
        enc = rle8_row(lit)
        self.assertEqual(enc[:2], bytes((0, 255)))
        self.assertEqual(enc[-2:], bytes((1, 255)))
        self.assertEqual(len(enc), 2 + 255 + 1 + 2)

    def test_rle8_markers(self):
        r = raster_from_rows([[(0, 0, 0)] * 4, [(255, 255, 255)] * 4])
        blob = encode("rle8", r)
        body = blob[54 + 8:]
        self.assertEqual(body, bytes((4, 1, 0, 0, 4, 0, 0, 1)))


if __name__ == "__main__":
    unittest.main()
