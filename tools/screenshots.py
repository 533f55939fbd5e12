#!/usr/bin/python3
"""Makes the README's screenshots (docs/screenshots/*.png) from the real viewer on the bundled
content, in an X session of its own under openbox, with real keys and clicks: the main window,
each section window with a topic chosen by a click, the about box and an error box over a
section window, and the find box. Each is read from the screen as a user sees it.
    tools/screenshots.py [VIEWER]   (default: build/Rossiya, as `make build` leaves it)
"""

import os
import shutil
import subprocess
import sys
import tempfile
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(ROOT, "tests", "desktop"))

from support import report, screen, session, viewer, windows, xtest  # noqa: E402
from support.user import click_button, close_section, press_in  # noqa: E402
from support.viewer import BOX_CAPTION, MAIN_CAPTION, SECTION_CAPTIONS  # noqa: E402

SHOTS = os.path.join(ROOT, "docs", "screenshots")
# The words the find box is shown with, found in the pane and then in every topic.
WORDS = "конституция"
# Each section window's file, and where its topic to click lies in it.
SECTIONS = [("armed-forces", (100, 80)), ("military-actions", (100, 80)),
            ("head-of-state", (100, 80)), ("state-symbols", (80, 90))]


def settled(window):
    """What the screen shows of the window's frame and whatever stands over it, once two reads
    in a row agree: the viewer has drawn it all."""
    previous = None
    while True:
        left, top, right, bottom = windows.frame_edges(window)
        picture = screen.area(left, top, right - left, bottom - top)
        if previous is not None and picture.rgb == previous.rgb:
            return picture
        previous = picture
        time.sleep(0.5)


def save(picture, name):
    """As a PNG with a palette: the windows have few colours but for the pictures."""
    path = os.path.join(SHOTS, name + ".png")
    with tempfile.NamedTemporaryFile(suffix=".ppm") as raw:
        picture.save_ppm(raw.name)
        subprocess.run(["convert", raw.name, "-strip", "-dither", "None", "-colors", "128",
                        "png8:" + path], check=True)
    subprocess.run(["optipng", "-quiet", "-o2", path], check=True)
    print(path)


def box_over(section, name):
    """A box over a section window, taken once it is up, then closed by Enter."""
    box = windows.visible_window(BOX_CAPTION)
    save(settled(section), name)
    press_in(box, "Return")
    report.wait_for("the box closed", lambda: not windows.is_shown(BOX_CAPTION))


def sections(main):
    for number, (name, topic) in enumerate(SECTIONS, start=1):
        click_button(main, number)
        section = windows.visible_window(SECTION_CAPTIONS[number - 1])
        xtest.click_in(section, *topic)
        save(settled(section), name)
        close_section(section)


def boxes_and_find(main, content):
    click_button(main, 1)
    section = windows.visible_window(SECTION_CAPTIONS[0])
    # "О программе", the second item of the menu bar.
    xtest.click_in(section, 100, 10)
    box_over(section, "about-box")
    os.remove(os.path.join(content, "1.3.txt"))
    # "История ", the second topic.
    xtest.click_in(section, 60, 130)
    box_over(section, "error-box")
    press_in(section, "ctrl+f")
    xtest.keys(*[f"U{ord(letter):04X}" for letter in WORDS], "Return", "ctrl+shift+f")
    save(settled(section), "find-box")
    close_section(section)


def make_screenshots(program):
    content = tempfile.mkdtemp()
    try:
        for name in os.listdir(os.path.join(ROOT, "data")):
            shutil.copy(os.path.join(ROOT, "data", name), content)
        # Keys of their own for the letters, before the viewer reads the keyboard's map.
        xtest.bind_letters(WORDS)
        process = viewer.start(program, content)
        main = windows.visible_window(MAIN_CAPTION)
        save(settled(main), "main-window")
        sections(main)
        boxes_and_find(main, content)
        press_in(main, "alt+F4")
        process.wait()
    finally:
        shutil.rmtree(content)


if __name__ == "__main__":
    os.makedirs(SHOTS, exist_ok=True)
    # The toolkit's X platform, in a locale every machine has.
    os.environ.update(LC_ALL="C.UTF-8", QT_QPA_PLATFORM="xcb")
    with session.Session("openbox"):
        make_screenshots(sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "build",
                                                                            "Rossiya"))
