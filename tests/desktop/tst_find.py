"""The reader's tools from the keyboard, with real key events (xdotool) in an X session, read back
over AT-SPI and from the X server: finding in the pane (next, previous, wrapping, nothing found,
«ё» read as «е»), finding across the topics of every section, a topic's file gone in the middle
of such a search, and the pane's text size as it is drawn.

Usage: tst_find.py VIEWER CONTENT_DIRECTORY (run through tools/x-session.sh and dbus-run-session)
"""

import os
import shutil
import subprocess
import sys
import tempfile

import pyatspi

import tst_atspi as atspi
from tst_atspi import descendant, eventually, expect, frame, wait_for
from tst_keyboard import focused, keys, shot, x_window


# What the test types: words of the opening text, written there with «ё» and in small letters;
# words of no text; a word that only the first military-actions topic writes; and one that topics
# of three sections write, some before the fourth armed-forces topic and some after it.
IN_PANE = "ВООРУЖЕНН"
NOWHERE = "ЩЪЩЪ"
IN_ONE_TOPIC = "Тирасполе"
IN_SEVERAL_TOPICS = "деятельности"


def field_text(window):
    text = field(window).queryText()
    return text.getText(0, text.characterCount)


def spare_keycodes():
    """Keycodes that type nothing a test needs: unbound ones, and those of a media keyboard."""
    table = subprocess.run(["xmodmap", "-pke"], capture_output=True, text=True, check=True).stdout
    for line in table.splitlines():
        code, _, syms = line.partition("=")
        if all(sym.startswith("XF86") for sym in syms.split()):
            yield int(code.split()[1])


def give_keys(letters):
    """Binds each letter, with its capital on Shift, to a key of its own, before the program
    starts: xdotool would otherwise lend a key a letter at each press, and a program may hear of
    the new keyboard map only after the key has come."""
    bindings = [f"keycode {code} = U{ord(letter):04X} U{ord(letter.upper()):04X}"
                for code, letter in zip(spare_keycodes(), sorted(set(letters)))]
    expect("a key for every letter the test types", len(bindings), len(set(letters)))
    subprocess.run(["xmodmap", *[arg for binding in bindings for arg in ("-e", binding)]],
                   check=True)


def type_words(window, words):
    """Types the words over the field's text, a key for each letter."""
    keys("ctrl+a")
    keys(*[f"U{ord(letter):04X}" for letter in words])
    wait_for(f"the field holding {words!r}", lambda: field_text(window) == words)


def folded(text):
    return text.lower().replace("ё", "е")


def pane(window):
    return wait_for("the reading pane", lambda: descendant(window, pyatspi.ROLE_TEXT, "Memo1"))


def selection(window):
    text = pane(window).queryText()
    if text.getNSelections() == 0:
        return None
    start, end = text.getSelection(0)
    return start, end


def occurrences(window, words):
    text = folded(atspi.pane_text(window))
    places, place = [], text.find(words)
    while place >= 0:
        places.append(place)
        place = text.find(words, place + 1)
    return places


def field(window):
    return descendant(window, pyatspi.ROLE_TEXT, "Найти")


def status_says(window, words):
    return descendant(window, pyatspi.ROLE_LABEL, words) is not None


def check_find_in_pane(section):
    # Typed in capitals and without «ё»; the opening text writes «Вооружённые» and «вооружённых».
    typed, words = IN_PANE, folded(IN_PANE)
    places = occurrences(section, words)
    expect("the opening text holds the words more than twice", len(places) > 2, True)
    keys("ctrl+f")
    wait_for("the find box's field focused", lambda: field(section) and focused(field(section)))
    type_words(section, typed)
    keys("Return")
    at = lambda place: (place, place + len(words))
    expect("Enter selects the first occurrence",
           eventually(lambda: selection(section) == at(places[0])), True)
    keys("F3")
    expect("F3 selects the next", eventually(lambda: selection(section) == at(places[1])), True)
    keys("shift+F3", "shift+F3")
    expect("Shift+F3 before the first wraps to the last",
           eventually(lambda: selection(section) == at(places[-1])), True)
    keys("F3")
    expect("F3 after the last wraps to the first",
           eventually(lambda: selection(section) == at(places[0])), True)

    type_words(section, NOWHERE)
    keys("Return")
    expect("words the text lacks: the box says so",
           eventually(lambda: status_says(section, "Не найдено")), True)
    expect("and the selection stays", selection(section), at(places[0]))
    keys("Escape")
    expect("Esc: the focus back in the pane", eventually(lambda: focused(pane(section))), True)
    expect("Esc: the box gone", eventually(lambda: not field(section).getState().contains(
        pyatspi.STATE_SHOWING)), True)


def choose_everywhere(section, typed):
    keys("ctrl+shift+f")
    wait_for("the find box's field focused", lambda: focused(field(section)))
    type_words(section, typed)
    keys("Return")


def hits(window):
    found = descendant(window, pyatspi.ROLE_LIST, "Найденные темы")
    return [item.name for item in found] if found else []


def check_find_everywhere(app, section):
    # A word only the first topic of the military actions writes.
    typed, words = IN_ONE_TOPIC, folded(IN_ONE_TOPIC)
    choose_everywhere(section, typed)
    expect("the search lists the one topic with its section and caption",
           [name.split("\n")[0] for name in eventually(lambda: hits(section)) or []],
           ["Военные действия — Война в Приднестровье"])
    keys("Return")
    wars = wait_for("the military actions window", lambda: frame(app, "Военные действия"))
    expect("the hit's topic is loaded in its window",
           eventually(lambda: words in folded(atspi.pane_text(wars))), True)
    place = occurrences(wars, words)[0]
    expect("its first occurrence selected, the pane focused",
           eventually(lambda: selection(wars) == (place, place + len(words))
                      and focused(pane(wars))), True)
    keys("Escape")


def colours(window, node, path):
    component = node.queryComponent()
    x, y = component.getPosition(pyatspi.WINDOW_COORDS)
    width, height = component.getSize()
    shot(window, f"{width}x{height}+{x}+{y}", path)
    return int(subprocess.run(["convert", path, "-format", "%k", "info:"], capture_output=True,
                              text=True, check=True).stdout)


def choose_by_double_click(app, section, caption):
    """A double click on a hit in a section with a picture box loads the topic's picture too."""
    found = descendant(section, pyatspi.ROLE_LIST, "Найденные темы")
    row = next(row for row, item in enumerate(found) if item.name.startswith(caption))
    # Down to the row, which scrolls it into view, from the first, which has the focus.
    keys(*["Down"] * row)
    item = found[row]
    wait_for("the row in view", lambda: item.getState().contains(pyatspi.STATE_FOCUSED))
    x, y = item.queryComponent().getPosition(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(x + 20), str(y + 5), "click", "--repeat", "2",
                    "1"], check=True)
    shown = wait_for("the hit's window", lambda: frame(app, caption))
    expect("a double click loads the hit's topic",
           eventually(lambda: folded(IN_SEVERAL_TOPICS) in folded(atspi.pane_text(shown))), True)
    picture = descendant(shown, pyatspi.ROLE_IMAGE, "Image1")
    shots = tempfile.mkdtemp()
    expect("and its picture, in many colours where the box was one",
           eventually(lambda: colours(x_window(caption), picture, f"{shots}/picture.png") > 8),
           True)
    shutil.rmtree(shots)
    keys("Escape")


def check_missing_file(viewer, data):
    content = tempfile.mkdtemp()
    shutil.copytree(data, content, dirs_exist_ok=True)
    os.remove(os.path.join(content, "1.5.txt"))
    process, app = start(viewer, content)
    section = wait_for("the armed forces window", lambda: frame(app, "Вооруженные силы"))
    wait_for("the pane focused", lambda: focused(pane(section)))
    # Topics before the missing one and after it write the word.
    choose_everywhere(section, IN_SEVERAL_TOPICS)
    listed = eventually(lambda: hits(section))
    expect("the search goes on past the missing file, which is listed after the hits",
           [name.split(" — ")[0] for name in listed or []],
           ["Вооруженные силы"] * 3 +
           ["Военные действия", "Глава правительства", "Cannot open file 1.5.txt."])
    expect("and no error box came", x_window("Rossiya"), None)
    choose_by_double_click(app, section, "Глава правительства")
    end(process)
    shutil.rmtree(content)


def ink_height(window, area, path):
    """The height of the first line of text as drawn: its first run of rows with ink."""
    shot(window, area, path)
    rows = subprocess.run(["convert", path, "-colorspace", "gray", "-scale", "1x!", "-depth", "8",
                           "txt:-"], capture_output=True, text=True, check=True).stdout
    inked = [int(line.split("gray(")[1].split(")")[0].split(",")[0].split(".")[0]) < 250
             for line in rows.splitlines()[1:]]
    top = inked.index(True)
    return inked[top:].index(False) if False in inked[top:] else len(inked) - top


def check_text_size(section, shots):
    component = pane(section).queryComponent()
    x, y = component.getPosition(pyatspi.WINDOW_COORDS)
    width, height = component.getSize()
    area = f"{width - 40}x{height // 2}+{x + 4}+{y + 4}"
    window = x_window("Вооруженные силы")
    size = lambda: ink_height(window, area, f"{shots}/text.png")
    designed = size()
    keys("ctrl+plus", "ctrl+plus")
    expect("Ctrl+plus enlarges the drawn text", eventually(lambda: size() > designed), True)
    keys("ctrl+0")
    expect("Ctrl+0 restores it", eventually(lambda: size() == designed), True)
    keys("ctrl+minus", "ctrl+minus")
    expect("Ctrl+minus reduces it", eventually(lambda: size() < designed), True)
    subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2)], check=True)
    subprocess.run(["xdotool", "keydown", "ctrl", "click", "4", "click", "4", "click", "4",
                    "click", "4", "keyup", "ctrl"], check=True)
    expect("Ctrl and the wheel enlarge it", eventually(lambda: size() > designed), True)
    keys("ctrl+0")


def start(viewer, content):
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    process = subprocess.Popen([viewer], cwd=content, env=environment)
    app = wait_for("the viewer on the accessibility bus", atspi.application)
    main_window = wait_for("the main window", lambda: frame(app, "Российская Федерация"))
    first = descendant(main_window, pyatspi.ROLE_PUSH_BUTTON, "Вооруженные силы")
    wait_for("the first button focused", lambda: focused(first))
    keys("Return")
    return process, app


def end(process):
    keys("F10", "Down", "Up", "Return")
    expect("Выход ends the program with status 0", process.wait(timeout=10), 0)


def main(viewer, content):
    give_keys(folded(IN_PANE + NOWHERE + IN_ONE_TOPIC + IN_SEVERAL_TOPICS))
    process, app = start(viewer, content)
    section = wait_for("the armed forces window", lambda: frame(app, "Вооруженные силы"))
    wait_for("the pane focused", lambda: focused(pane(section)))
    check_find_in_pane(section)
    shots = tempfile.mkdtemp()
    check_text_size(section, shots)
    shutil.rmtree(shots)
    check_find_everywhere(app, section)
    end(process)
    check_missing_file(viewer, content)
    print(f"{atspi.passes} passed, {atspi.failures} failed")
    return 0 if atspi.failures == 0 else 1


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:3]))
