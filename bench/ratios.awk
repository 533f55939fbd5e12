# Reads Google Benchmark CSV output (aggregates only) and prints every target as the ratio of two
# medians of the same run, with its bound and whether it is met, then some ratios that explain.
# A file named *-bare.csv or *-desktop.csv holds the figures of that font set; the figures that
# fonts do not change come from the other files, and stand for both.
function unquote(text) {
    gsub(/"/, "", text)
    return text
}

# A header row says where this file's columns are, and the file's name its font set.
$1 == "name" {
    delete column
    for (i = 1; i <= NF; ++i)
        column[unquote($i)] = i
    set = FILENAME ~ /-bare\.csv$/ ? "bare" : FILENAME ~ /-desktop\.csv$/ ? "desktop" : "any"
    next
}

function counter(name) {
    return (name in column) && $column[name] != "" ? $column[name] : ""
}

unquote($1) ~ /_median$/ {
    name = unquote($1)
    sub(/(\/iterations:[0-9]+)?(\/real_time|\/manual_time)?_median$/, "", name)
    time[set, name] = $column["real_time"]
    if (name ~ /^topic\// && (!((set) in slowestTopic) || time[set, name] > time[set, slowestTopic[set]]))
        slowestTopic[set] = name
    if (counter("peak_rss_mib") != "")
        rss[set, name] = counter("peak_rss_mib")
    if (counter("longest_block_ms") != "")
        block[set, name] = counter("longest_block_ms")
    # The worst texts, grouped by the pane and what the reader did: the slowest of each group.
    if (match(name, /^memo\/worst(-largest-text)?\//)) {
        group = substr(name, 1, RLENGTH)
        text = substr(name, RLENGTH + 1)
        step = "click"
        if (match(text, /\/[^\/]+$/)) {
            step = substr(text, RSTART + 1)
            text = substr(text, 1, RSTART - 1)
        }
        group = group step
        if (!((set, group) in worstTime) || time[set, name] > worstTime[set, group]) {
            worstTime[set, group] = time[set, name]
            worstText[set, group] = text
        }
    }
}

function has(values, set, name) {
    return ((set, name) in values) || (("any", name) in values)
}

function get(values, set, name) {
    return ((set, name) in values) ? values[set, name] : values["any", name]
}

function ratio(values, set, a, b) {
    if (!has(values, set, a) || !has(values, set, b) || get(values, set, b) <= 0)
        return -1
    return get(values, set, a) / get(values, set, b)
}

# The font sets a figure is given for: both, or none where fonts do not change it.
function setsOf(values, a,    n) {
    n = 0
    delete shownSets
    if (("bare", a) in values)
        shownSets[++n] = "bare"
    if (("desktop", a) in values)
        shownSets[++n] = "desktop"
    if (n == 0)
        shownSets[++n] = "any"
    return n
}

function label(set) {
    return set == "any" ? "" : set " "
}

# what: a over b, which must be at most (or at least) bound, on each font set.
function target(what, values, a, b, bound, atMost,    n, i, r, figures, met, all) {
    n = setsOf(values, a)
    figures = ""
    all = 1
    for (i = 1; i <= n; ++i) {
        r = ratio(values, shownSets[i], a, b)
        if (r < 0) {
            figures = figures sprintf("%snot measured  ", label(shownSets[i]))
            all = 0
            continue
        }
        met = atMost ? r <= bound : r >= bound
        all = all && met
        figures = figures sprintf("%s%.2fx  ", label(shownSets[i]), r)
    }
    printf "  %-54s %s(%s %.2fx) %s\n", what, figures, atMost ? "<=" : ">=", bound,
        all ? "met" : "MISSED"
}

# what: the median a (of values, in milliseconds), which must be at most bound, on each set.
function within(what, values, a, bound,    n, i, figures, all) {
    n = setsOf(values, a)
    figures = ""
    all = 1
    for (i = 1; i <= n; ++i) {
        if (!has(values, shownSets[i], a)) {
            figures = figures sprintf("%snot measured  ", label(shownSets[i]))
            all = 0
            continue
        }
        all = all && get(values, shownSets[i], a) <= bound
        figures = figures sprintf("%s%.1f ms  ", label(shownSets[i]), get(values, shownSets[i], a))
    }
    printf "  %-54s %s(<= %d ms) %s\n", what, figures, bound, all ? "met" : "MISSED"
}

function inform(what, values, a, b,    n, i, r, figures) {
    n = setsOf(values, a)
    figures = ""
    for (i = 1; i <= n; ++i) {
        r = ratio(values, shownSets[i], a, b)
        if (r >= 0)
            figures = figures sprintf("%s%.2fx  ", label(shownSets[i]), r)
    }
    if (figures != "")
        printf "  %-54s %s\n", what, figures
}

function worstOf(what, group,    s, figures, all) {
    figures = ""
    all = 1
    split("bare desktop", fontSets, " ")
    for (s = 1; s <= 2; ++s) {
        if (!((fontSets[s], group) in worstTime))
            continue
        all = all && worstTime[fontSets[s], group] <= 500
        figures = figures sprintf("%s %.0f ms (%s)  ", fontSets[s], worstTime[fontSets[s], group],
            worstText[fontSets[s], group])
    }
    if (figures != "")
        printf "  %-54s %s(<= 500 ms) %s\n", what, figures, all ? "met" : "MISSED"
}

END {
    print "Targets (medians of one run):"
    n = split("noise-24 noise-32 noise-565 noise-555 noise-8 noise-4 noise-1 noise-rle8 flat-rle8 noise-rle4 flat-rle4", large, " ")
    for (i = 1; i <= n; ++i) {
        file = "bitmap/" large[i]
        target(large[i] " QImage::load / reader", time, file "/toolkit", file "/reader", 1, 0)
    }
    target("text: LoadFromFile / setPlainText", time, "memo/load-from-file", "memo/set-plain-text", 2, 1)
    split("click ctrl+end ctrl+a pagedown text-size step", steps, " ")
    steps[5] = "text-size step"
    for (i = 1; i <= 5; ++i) {
        worstOf("worst text at the capacity: " steps[i], "memo/worst/" steps[i])
        worstOf("  the same, text at its largest size", "memo/worst-largest-text/" steps[i])
    }
    within("find across topics, bundled: to the last hit", time, "find/bundled/search-topics", 50)
    within("find across topics, near capacity: longest GUI block", block, "find/capacity/search-topics", 100)
    target("start-up to the final frame: viewer / picture program", time, "startup/rossiya", "startup/picture", 1.25, 1)
    target("start-up at 200 % / at 100 %", time, "startup/rossiya@192", "startup/rossiya", 1.25, 1)
    target("peak RSS at start: viewer / picture program", rss, "startup/rossiya", "startup/picture", 1.1, 1)

    print "Explaining:"
    split("bare desktop", fontSets, " ")
    for (s = 1; s <= 2; ++s) {
        if ((fontSets[s]) in slowestTopic)
            printf "  %-54s %s %.1f ms (%s)\n", "slowest topic, click to the window repainted", fontSets[s],
                time[fontSets[s], slowestTopic[fontSets[s]]], substr(slowestTopic[fontSets[s]], 7)
    }
    n = split("small-noise-24 small-noise-32 small-noise-8 small-noise-4 small-noise-1", small, " ")
    for (i = 1; i <= n; ++i) {
        file = "bitmap/" small[i]
        inform(small[i] " QImage::load / reader", time, file "/toolkit", file "/reader")
    }
    inform("text: the decoder alone / a load's line breaks and decoding", time, "text/toolkit-decode", "text/decode-lines")
    inform("text: LoadFromFile / setPlainText, updates held off", time, "memo/load-from-file", "memo/set-plain-text-updates-off")
    inform("find: every bundled text searched / read", time, "find/bundled/search-texts", "find/bundled/read")
    inform("find: every topic searched, as the find box does / every bundled text read", time, "find/bundled/search-topics", "find/bundled/read")
    inform("find: 8 MiB text searched / read", time, "find/large/search", "find/large/read")
    inform("start-up: viewer / empty window", time, "startup/rossiya", "startup/minimal")
    inform("peak RSS after every topic: viewer / picture program", rss, "memory/rossiya", "memory/picture")
}
