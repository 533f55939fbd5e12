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
    if (name ~ /^topic\// && (slowestTopic == "" || time[name] > time[slowestTopic]))
        slowestTopic = name
    if (name ~ /^memo\/worst\// && !(name in worst))
        worst[name] = ++worstCount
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

# what: the median of a, in milliseconds, which must be at most bound.
function within(what, values, a, bound) {
    if (!(a in values)) {
        printf "  %-56s not measured\n", what
        return
    }
    printf "  %-56s %6.0f ms (<= %d ms) %s\n", what, values[a], bound,
        values[a] <= bound ? "met" : "MISSED"
}

END {
    print "Targets (medians of one run):"
    n = split("noise-24 noise-32 noise-565 noise-555 noise-8 noise-4 noise-1 noise-rle8 flat-rle8 noise-rle4 flat-rle4", large, " ")
    for (i = 1; i <= n; ++i) {
        file = "bitmap/" large[i]
        target(large[i] " QImage::load / reader", time, file "/toolkit", file "/reader", 1, 0)
    }
    target("text: LoadFromFile / setPlainText", time, "memo/load-from-file", "memo/set-plain-text", 1.25, 1)
    for (name in worst)
        inOrder[worst[name]] = name
    for (i = 1; i <= worstCount; ++i)
        within("worst text: " substr(inOrder[i], 12), time, inOrder[i], 500)
    if (slowestTopic != "")
        printf "  %-56s %6.1f ms (%s)\n", "slowest topic, click to the window repainted", time[slowestTopic], substr(slowestTopic, 7)
    target("start-up to the final frame: viewer / picture program", time, "startup/rossiya", "startup/picture", 1.25, 1)
    target("peak RSS at start: viewer / picture program", rss, "startup/rossiya", "startup/picture", 1.1, 1)

    print "Explaining:"
    n = split("small-noise-24 small-noise-32 small-noise-8 small-noise-4 small-noise-1", small, " ")
    for (i = 1; i <= n; ++i) {
        file = "bitmap/" small[i]
        inform(small[i] " QImage::load / reader", time, file "/toolkit", file "/reader")
    }
    inform("text: QStringDecoder / our decoding with line breaks", time, "text/toolkit-decode", "text/decode-lines")
    inform("text: LoadFromFile / setPlainText, updates held off", time, "memo/load-from-file", "memo/set-plain-text-updates-off")
    inform("find: every bundled text searched / read", time, "find/bundled/search-texts", "find/bundled/read")
    inform("find: every topic searched, as the find box does / every bundled text read", time, "find/bundled/search-topics", "find/bundled/read")
    inform("find: 8 MiB text searched / read", time, "find/large/search", "find/large/read")
    inform("start-up: viewer / empty window", time, "startup/rossiya", "startup/minimal")
    inform("peak RSS after every topic: viewer / picture program", rss, "memory/rossiya", "memory/picture")
}
