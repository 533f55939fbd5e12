# Reads Google Benchmark CSV output (aggregates only) and prints every target as the ratio of two
# medians of the same run, with its bound and whether it is met, then some ratios that explain.
function unquote(text) {
    gsub(/"/, "", text)
    return text
}

# A header row says where this file's columns are.
$1 == "name" {
    delete column
    for (i = 1; i <= NF; ++i)
        column[unquote($i)] = i
    next
}

unquote($1) ~ /_median$/ {
    name = unquote($1)
    sub(/(\/iterations:[0-9]+)?(\/real_time|\/manual_time)?_median$/, "", name)
    time[name] = $column["real_time"]
    if ("peak_rss_mib" in column && $column["peak_rss_mib"] != "")
        rss[name] = $column["peak_rss_mib"]
}

function ratio(values, a, b) {
    return (a in values) && (b in values) && values[b] > 0 ? values[a] / values[b] : -1
}

# what: a over b, which must be at most (or at least) bound.
function target(what, values, a, b, bound, atMost,    r, met) {
    r = ratio(values, a, b)
    if (r < 0) {
        printf "  %-56s not measured\n", what
        return
    }
    met = atMost ? r <= bound : r >= bound
    printf "  %-56s %6.2fx  (%s %.2fx) %s\n", what, r, atMost ? "<=" : ">=", bound,
        met ? "met" : "MISSED"
}

function inform(what, values, a, b,    r) {
    r = ratio(values, a, b)
    if (r >= 0)
        printf "  %-56s %6.2fx\n", what, r
}

END {
    print "Targets (medians of one run):"
    n = split("24 32 565 555", depths, " ")
    for (i = 1; i <= n; ++i) {
        file = "bitmap/noise-" depths[i]
        target(depths[i] " reader / read() into fresh pages", time, file "/reader", file "/floor",
            i <= 2 ? 1.3 : 2, 1)
    }
    n = split("noise-8 small-noise-8 noise-1 small-noise-1", narrow, " ")
    for (i = 1; i <= n; ++i) {
        file = "bitmap/" narrow[i]
        target(narrow[i] " reader / read() into fresh pages", time, file "/reader", file "/floor",
            i <= 2 ? 1.2 : 2, 1)
    }
    target("small-noise-32 reader / read() and one pass", time, "bitmap/small-noise-32/reader",
        "bitmap/small-noise-32/read-and-pass", 1.2, 1)
    n = split("noise-4 small-noise-4", nibbles, " ")
    for (i = 1; i <= n; ++i) {
        file = "bitmap/" nibbles[i]
        target(nibbles[i] " QImage::load / reader", time, file "/toolkit", file "/reader", 1, 0)
    }
    target("24 QImage::load / reader", time, "bitmap/noise-24/toolkit", "bitmap/noise-24/reader", 5, 0)
    target("8 QImage::load / reader", time, "bitmap/noise-8/toolkit", "bitmap/noise-8/reader", 1.5, 0)
    n = split("noise-rle8 flat-rle8 noise-rle4 flat-rle4", coded, " ")
    for (i = 1; i <= n; ++i) {
        file = "bitmap/" coded[i]
        target(coded[i] " QImage::load / reader", time, file "/toolkit", file "/reader", 5, 0)
    }
    target("text: line breaks + decoding / memcpy of the input", time, "text/decode-lines", "text/memcpy", 3, 1)
    target("text: line breaks + decoding / memcpy of the output", time, "text/decode-lines", "text/memcpy-output", 1.2, 1)
    target("text: LoadFromFile / setPlainText", time, "memo/load-from-file", "memo/set-plain-text", 1.25, 1)
    target("start-up to the final frame: viewer / picture program", time, "startup/rossiya", "startup/picture", 1.15, 1)
    target("start-up to the final frame: viewer / empty window", time, "startup/rossiya", "startup/minimal", 1.5, 1)
    target("peak RSS at start: viewer / picture program", rss, "startup/rossiya", "startup/picture", 1.05, 1)

    print "Explaining:"
    n = split("noise-24 noise-32 noise-565 noise-555 noise-8 small-noise-8 noise-1 small-noise-1", plain, " ")
    for (i = 1; i <= n; ++i) {
        file = "bitmap/" plain[i]
        inform(plain[i] " reader / read(), every page then touched", time, file "/reader", file "/floor-touched")
    }
    n = split("24 32 8 565 555 1 4", depths, " ")
    for (i = 1; i <= n; ++i) {
        file = "bitmap/noise-" depths[i]
        inform(depths[i] " QImage::load / read() into fresh pages", time, file "/toolkit", file "/floor")
    }
    n = split("noise-32 small-noise-32", deep, " ")
    for (i = 1; i <= n; ++i) {
        file = "bitmap/" deep[i]
        inform(deep[i] " reader / one pass from memory", time, file "/reader", file "/pass")
        inform(deep[i] " read() and one pass / read() into fresh pages", time, file "/read-and-pass", file "/floor")
    }
    inform("small-noise-24 reader / read() into fresh pages", time, "bitmap/small-noise-24/reader", "bitmap/small-noise-24/floor")
    n = split("noise-rle8 flat-rle8 noise-rle4 flat-rle4", coded, " ")
    for (i = 1; i <= n; ++i) {
        file = "bitmap/" coded[i]
        inform(coded[i] " reader / read() into fresh pages", time, file "/reader", file "/floor")
    }
    inform("text: QStringDecoder / our decoding with line breaks", time, "text/toolkit-decode", "text/decode-lines")
    inform("text: LoadFromFile / setPlainText, updates held off", time, "memo/load-from-file", "memo/set-plain-text-updates-off")
    inform("find: every bundled text searched / read", time, "find/bundled/search-texts", "find/bundled/read")
    inform("find: every topic searched, as the find box does / every bundled text read", time, "find/bundled/search-topics", "find/bundled/read")
    inform("find: 8 MiB text searched / read", time, "find/large/search", "find/large/read")
    inform("start-up: picture program / empty window", time, "startup/picture", "startup/minimal")
    inform("peak RSS at start: viewer / empty window", rss, "startup/rossiya", "startup/minimal")
    inform("peak RSS after every topic: viewer / picture program", rss, "memory/rossiya", "memory/picture")
    inform("peak RSS after every topic: viewer / empty window", rss, "memory/rossiya", "memory/minimal")
}
