"""The reader's tools from the keyboard, with real key events, read back over AT-SPI and from the
screen: finding in the pane (next, previous, wrapping, nothing found, «ё» read as «е»), the
occurrence marked and clear of the box, finding across the topics of every section (word forms,
the list's size, typing after a first search), a topic's file gone in the middle of such a
search, the focus after the box, and the pane's text size as it is drawn.
    tst_find.py [--wm NAME] VIEWER CONTENT_DIRECTORY
"""

import re
from collections import Counter

import pyatspi

from support import accessibility, desktop_test, screen, viewer, window_manager, windows, xtest
from support.accessibility import descendant, focused, frame, text_of
from support.report import eventually, expect, wait_for
from support.user import press_in
from support.viewer import BOX_CAPTION, MAIN_CAPTION, SECTION_CAPTIONS
from support.xtest import keys

# What the test types: words of the opening text, written there with «ё» and in small letters;
# words of no text; a word that only the first military-actions topic writes; and one that topics
# of three sections write, some before the fourth armed-forces topic and some after it.
IN_PANE = "ВООРУЖЕНН"
NOWHERE = "ЩЪЩЪ"
IN_ONE_TOPIC = "Тирасполе"
IN_SEVERAL_TOPICS = "деятельности"
# A word whose forms ten topics write: «Конституции», «Конституцией», «Конституцию»...
IN_ITS_FORMS = "конституция"
IN_ITS_FORMS_TOPICS = [
    (0, "Командование"), (0, "Военная служба"), (0, "Роль вс в политике"),
    (1, "Первая чеченская война"), (1, "Вторая чеченская война"),
    (2, "Президент"), (2, "Премьер"), (2, "Заместители"), (2, "Список президентов РФ"),
    (3, "Флаг"),
]
# Every small letter of the alphabet, so that the test may type any word of a text.
ALPHABET = "абвгдеёжзийклмнопрстуфхцчшщъыьэюя"


def folded(text):
    return text.lower().replace("ё", "е")


def field(window):
    return descendant(window, pyatspi.ROLE_TEXT, "Найти")


def pane(window):
    return wait_for("the reading pane", lambda: descendant(window, pyatspi.ROLE_TEXT, "Текст темы"))


def give_keys():
    """A key for each letter the test may type, bound before the program starts."""
    expect("a key for every letter", xtest.bind_letters(ALPHABET), len(ALPHABET))


def open_box(window, *chords):
    """The keys that open the find box, and the wait for its field to take the focus; the box is
    made only when first asked for."""
    keys(*chords)
    wait_for("the find box's field focused", lambda: field(window) and focused(field(window)))


def type_words(window, words, over=True):
    """Types the words, a key for each letter, over the field's text, or else as the field
    takes them."""
    if over:
        keys("ctrl+a")
    keys(*[f"U{ord(letter):04X}" for letter in words])
    wait_for(f"the field holding {words!r}", lambda: text_of(field(window)) == words)


def selection(window):
    text = pane(window).queryText()
    if text.getNSelections() == 0:
        return None
    start, end = text.getSelection(0)
    return start, end


def occurrences(window, words):
    text = folded(text_of(pane(window)))
    places, place = [], text.find(words)
    while place >= 0:
        places.append(place)
        place = text.find(words, place + 1)
    return places


def status_says(window, words):
    return descendant(window, pyatspi.ROLE_LABEL, words) is not None


def shown(node, inset=(0, 0, 0, 0)):
    """What the screen shows over an accessible node, less an inset at its left, top, right and
    bottom."""
    x, y = accessibility.place(node)
    width, height = accessibility.size(node)
    left, top, right, bottom = inset
    return screen.area(x + left, y + top, width - left - right, height - top - bottom)


def find_box(window):
    return pyatspi.findDescendant(
        window, lambda node: node.name == "Поиск" and node.getRole() != pyatspi.ROLE_LABEL)


def extents(node):
    return (*accessibility.place(node), *accessibility.size(node))


def overlap(one, other):
    x, y, width, height = one
    other_x, other_y, other_width, other_height = other
    return (x < other_x + other_width and other_x < x + width
            and y < other_y + other_height and other_y < y + height)


def inside(inner, outer):
    x, y, width, height = inner
    outer_x, outer_y, outer_width, outer_height = outer
    return (outer_x <= x and x + width <= outer_x + outer_width
            and outer_y <= y and y + height <= outer_y + outer_height)


def range_extents(window, place):
    return pane(window).queryText().getRangeExtents(*place, pyatspi.DESKTOP_COORDS)


def word_under(window, area):
    """The first word of the pane's text that the area covers and that no earlier word shares
    the beginning of, so that finding it selects it there; with its place in the text."""
    text = folded(text_of(pane(window)))
    for match in re.finditer("[а-я]{6,}", text):
        if text.find(match.group()[:4]) == match.start() and \
                overlap(range_extents(window, match.span()), area):
            return match.group(), match.span()
    return None


def marked(window, area):
    """The area drawn as a mark: a third of it or more one colour that is not the pane's paper
    (the letters of a word take less)."""
    x, y, width, height = area
    colours = Counter(screen.area(x, y, width, height).pixels())
    paper = Counter(shown(pane(window), (4, 4, 36, 4)).pixels()).most_common(1)[0][0]
    del colours[paper]
    return bool(colours) and 3 * colours.most_common(1)[0][1] > width * height


def check_occurrence_clear_of_box(section):
    open_box(section, "ctrl+f")
    # A word the box covers where it opens.
    words, place = wait_for("a word under the box",
                            lambda: word_under(section, extents(find_box(section))))
    type_words(section, words)
    keys("Return")
    expect("Enter selects the word under the box",
           eventually(lambda: selection(section) == place), True)

    def in_view_and_marked():
        occurrence = range_extents(section, place)
        return (inside(occurrence, extents(pane(section)))
                and not overlap(occurrence, extents(find_box(section)))
                and marked(section, occurrence))

    expect("the occurrence marked and in view, clear of the box",
           eventually(in_view_and_marked), True)
    keys("Escape")
    expect("after Esc still selected, and drawn so in the focused pane",
           eventually(lambda: focused(pane(section)) and selection(section) == place
                      and marked(section, range_extents(section, place))), True)


def field_selection(window):
    text = field(window).queryText()
    return text.getSelection(0) if text.getNSelections() else None


def check_typing_after_a_search(section):
    """Ctrl+F and Ctrl+Shift+F open the box with the last words selected, so that typing replaces
    them; Enter then searches the new words, by their forms too."""
    open_box(section, "ctrl+f")
    type_words(section, IN_PANE)
    keys("Return", "Escape")
    for chord in ("ctrl+f", "ctrl+shift+f"):
        wait_for("the pane focused", lambda: focused(pane(section)))
        keys(chord)
        expect(f"{chord}: the field focused, the last words selected",
               eventually(lambda: focused(field(section))
                          and field_selection(section) == (0, len(IN_PANE))), True)
        if chord == "ctrl+f":
            keys("Escape")
    type_words(section, IN_ITS_FORMS, over=False)
    keys("Return")
    expected = [f"{SECTION_CAPTIONS[number]} — {caption}" for number, caption in IN_ITS_FORMS_TOPICS]
    expect("the search by the word's forms ends",
           eventually(lambda: status_says(section, f"Найдено тем: {len(expected)}")), True)
    expect("it lists every topic that writes a form of the word",
           [name.split("\n")[0] for name in hits(section)], expected)
    found = descendant(section, pyatspi.ROLE_LIST, "Найденные темы")
    expect("the list shows eight hits at once", rows_in_view(found) >= 8, True)
    keys("Down", "Escape")
    expect("after Esc from the list only the pane, and its own parts, report the focus",
           eventually(lambda: all(node == pane(section) or node.parent == pane(section)
                                  for node in pyatspi.findAllDescendants(section, focused))),
           True)


def rows_in_view(found):
    """The list's rows whose top and bottom both lie within it (a row is as wide as its
    text)."""
    _, top, _, height = extents(found)
    return sum(1 for row in found
               if top <= extents(row)[1] and extents(row)[1] + extents(row)[3] <= top + height)


def check_find_in_pane(section):
    # Typed in capitals and without «ё»; the opening text writes «Вооружённые» and «вооружённых».
    typed, words = IN_PANE, folded(IN_PANE)
    places = occurrences(section, words)
    expect("the opening text holds the words more than twice", len(places) > 2, True)
    # From the text's start, so that Enter finds the first occurrence.
    open_box(section, "ctrl+Home", "ctrl+f")
    type_words(section, typed)
    keys("Return")

    def at(place):
        return place, place + len(words)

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
    expect("Esc: the box gone", eventually(
        lambda: not accessibility.has_state(field(section), pyatspi.STATE_SHOWING)), True)


def check_text_size(section):
    text = pane(section)
    width, height = accessibility.size(text)
    # The upper half of the pane, clear of its frame and its scroll bar.
    inset = (4, 4, 36, height - 4 - height // 2)
    # No selection drawn among the lines measured, which would join them.
    keys("ctrl+Home")

    def size():
        return screen.first_ink_height(shown(text, inset))

    designed = size()
    keys("ctrl+plus", "ctrl+plus")
    expect("Ctrl+plus enlarges the drawn text", eventually(lambda: size() > designed), True)
    keys("ctrl+0")
    expect("Ctrl+0 restores it", eventually(lambda: size() == designed), True)
    keys("ctrl+minus", "ctrl+minus")
    expect("Ctrl+minus reduces it", eventually(lambda: size() < designed), True)
    x, y = accessibility.place(text)
    xtest.point_at(x + width // 2, y + height // 2)
    xtest.hold("ctrl")
    for _ in range(4):
        xtest.click(4)
    xtest.let_go("ctrl")
    expect("Ctrl and the wheel enlarge it", eventually(lambda: size() > designed), True)
    keys("ctrl+0")


def choose_everywhere(section, typed):
    open_box(section, "ctrl+shift+f")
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
    # The typing stays in the field; Down goes to the list, where Enter chooses the hit.
    keys("Down", "Return")
    wars = wait_for("the military actions window", lambda: frame(app, SECTION_CAPTIONS[1]))
    expect("the hit's topic is loaded in its window",
           eventually(lambda: words in folded(text_of(pane(wars)))), True)
    place = occurrences(wars, words)[0]
    expect("its first occurrence selected, the pane focused",
           eventually(lambda: selection(wars) == (place, place + len(words))
                      and focused(pane(wars))), True)
    keys("Escape")


def choose_by_double_click(app, section, caption):
    """A double click on a hit in a section with a picture box loads the topic's picture too."""
    found = descendant(section, pyatspi.ROLE_LIST, "Найденные темы")
    row = next(row for row, item in enumerate(found) if item.name.startswith(caption))
    # Down into the list, at its first row, and on to the row, which scrolls it into view.
    keys(*["Down"] * (row + 1))
    item = found[row]
    wait_for("the row in view", lambda: focused(item))
    x, y = accessibility.place(item)
    xtest.point_at(x + 20, y + 5)
    xtest.click(1, times=2)
    window = wait_for("the hit's window", lambda: frame(app, caption))
    expect("a double click loads the hit's topic",
           eventually(lambda: folded(IN_SEVERAL_TOPICS) in folded(text_of(pane(window)))), True)
    picture = descendant(window, pyatspi.ROLE_IMAGE, "Рисунок")
    expect("and its picture, in many colours where the box was one",
           eventually(lambda: screen.colour_count(shown(picture)) > 8), True)
    keys("Escape")


def start(program, content):
    process = viewer.start_read_aloud(program, content)
    app = accessibility.wait_for_application()
    main_window = wait_for("the main window", lambda: frame(app, MAIN_CAPTION))
    first = descendant(main_window, pyatspi.ROLE_PUSH_BUTTON, SECTION_CAPTIONS[0])
    wait_for("the first button focused", lambda: focused(first))
    press_in(windows.visible_window(MAIN_CAPTION), "Return")
    section = wait_for("the armed forces window", lambda: frame(app, SECTION_CAPTIONS[0]))
    wait_for("the pane focused", lambda: focused(pane(section)))
    # The keys that follow go where the window manager has put the keyboard.
    window_manager.wait_active(windows.visible_window(SECTION_CAPTIONS[0]), "the section window")
    return process, app, section


def end(process):
    keys("F10", "Down", "Up", "Return")
    viewer.expect_ended("Выход ends the program with status 0", process)


def find_in_one_section(program, content):
    process, app, section = start(program, content)
    check_occurrence_clear_of_box(section)
    check_find_in_pane(section)
    check_typing_after_a_search(section)
    check_text_size(section)
    check_find_everywhere(app, section)
    end(process)


def missing_file(program, content):
    process, app, section = start(program, viewer.content_without(content, "1.5.txt"))
    # Topics before the missing one and after it write the word.
    choose_everywhere(section, IN_SEVERAL_TOPICS)
    listed = eventually(lambda: hits(section))
    expect("the search goes on past the missing file, which is listed after the hits",
           [name.split(" — ")[0] for name in (listed or [])[:-1]],
           [SECTION_CAPTIONS[0]] * 4 + [SECTION_CAPTIONS[1], SECTION_CAPTIONS[2]])
    expect("the missing file's line names its topic and the error",
           (listed or [""])[-1], f"{SECTION_CAPTIONS[0]} — Вооружение\nCannot open file 1.5.txt.")
    expect("and no error box came", windows.is_shown(BOX_CAPTION), False)
    choose_by_double_click(app, section, SECTION_CAPTIONS[2])
    end(process)


STEPS = [
    ("keys for the letters typed", lambda program, content: give_keys()),
    ("finding in the pane and across topics, the text size", find_in_one_section),
    ("a topic's file gone during a search across topics", missing_file),
]

if __name__ == "__main__":
    desktop_test.main(STEPS)
