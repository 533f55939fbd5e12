"""What the screen shows, read as a user sees it: GetImage on the root window, the server's own
framebuffer, and not on a window (a Qt window has a colormap of its own, which sends a window's
read through the one beneath it and shows its covered parts black)."""

import subprocess

from Xlib import X

from . import display, windows


class Picture:
    """Pixels of an area of the screen, red, green and blue a byte each, row by row."""

    def __init__(self, width, height, server_pixels):
        self.width = width
        self.height = height
        # The server gives 32 bits a pixel, blue first, on a 24-bit screen.
        self.rgb = bytearray(3 * width * height)
        for colour in range(3):
            self.rgb[colour::3] = server_pixels[2 - colour::4]

    def pixels(self):
        return zip(self.rgb[0::3], self.rgb[1::3], self.rgb[2::3])

    def save_ppm(self, path):
        with open(path, "wb") as file:
            file.write(b"P6 %d %d 255\n" % (self.width, self.height))
            file.write(self.rgb)


def area(left, top, width, height):
    """The screen's pixels in an area given in the server's device pixels."""
    image = display.root().get_image(left, top, width, height, X.ZPixmap, 0xFFFFFFFF)
    return Picture(width, height, image.data)


def window_area(window, x=0, y=0, width=None, height=None):
    """What the screen shows over a window's client area, or a part of it."""
    left, top = windows.origin(window)
    full_width, full_height = windows.size(window)
    return area(left + x, top + y, width or full_width, height or full_height)


def differing_pixels(before, after, tolerance=0.25):
    """Pixels that differ clearly between two pictures of one area: in some colour by more than
    the tolerance's share of its range, so that a shade of a frame's colour counts for none."""
    limit = tolerance * 255
    return sum(1 for old, new in zip(before.pixels(), after.pixels())
               if max(abs(a - b) for a, b in zip(old, new)) > limit)


def colour_count(picture):
    return len(set(picture.pixels()))


def first_ink_height(picture, paper=250):
    """The height of the first line of text drawn on light paper: its first run of rows whose
    mean brightness is below the paper's."""
    inked = [row_brightness(picture, y) < paper for y in range(picture.height)]
    top = inked.index(True)
    return inked[top:].index(False) if False in inked[top:] else len(inked) - top


def row_brightness(picture, y):
    start = 3 * y * picture.width
    row = picture.rgb[start:start + 3 * picture.width]
    return (0.2126 * sum(row[0::3]) + 0.7152 * sum(row[1::3]) + 0.0722 * sum(row[2::3])) \
        / picture.width


def error_against(picture, original, directory):
    """The root mean square error, 0 to 1, of a picture brought to an original's size, against
    that original (any file ImageMagick reads)."""
    shown = f"{directory}/shown.ppm"
    picture.save_ppm(shown)
    size = subprocess.run(["identify", "-format", "%wx%h", original], capture_output=True,
                          text=True, check=True).stdout
    resized = f"{directory}/resized.png"
    subprocess.run(["convert", shown, "-resize", f"{size}!", resized], check=True)
    compared = subprocess.run(["compare", "-metric", "RMSE", resized, original, "null:"],
                              capture_output=True, text=True)
    return float(compared.stderr.split("(")[1].split(")")[0])


def window_contents(window):
    """The pixels XWayland holds of a window. Rootless, it has no screen of its own to read: the
    compositor puts the windows together."""
    width, height = windows.size(window)
    image = window.get_image(0, 0, width, height, X.ZPixmap, 0xFFFFFFFF)
    return Picture(width, height, image.data)
