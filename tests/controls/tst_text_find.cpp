#include "content/text_find.h"
#include "content/text_search.h"

#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

Q_DECLARE_METATYPE(FindDirection)

class TestTextFind : public QObject {
    Q_OBJECT

private slots:
    void findsAsAReaderMeans_data();
    void findsAsAReaderMeans();
    void contextIsTheLineRoundTheWords_data();
    void contextIsTheLineRoundTheWords();
};

void TestTextFind::findsAsAReaderMeans_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("words");
    QTest::addColumn<int>("from");
    QTest::addColumn<FindDirection>("direction");
    QTest::addColumn<QString>("found"); // the text with the occurrence in brackets
    const auto forward = FindDirection::Forward;
    const auto backward = FindDirection::Backward;
    QTest::newRow("case ignored") << "Ёлка и ЁЖ"
                                  << "ёж" << 0 << forward << "Ёлка и [ЁЖ]";
    QTest::newRow("ё read as е") << "ее Ёё"
                                 << "ее" << 1 << forward << "ее [Ёё]";
    QTest::newRow("е finds ё") << "Вооружённые"
                               << "ВООРУЖЕНН" << 0 << forward << "[Вооружённ]ые";
    QTest::newRow("at the place itself") << "аб аб"
                                         << "аб" << 3 << forward << "аб [аб]";
    QTest::newRow("forward wraps") << "аб аб"
                                   << "аб" << 4 << forward << "[аб] аб";
    QTest::newRow("backward before the place") << "аб аб аб"
                                               << "аб" << 6 << backward << "аб [аб] аб";
    QTest::newRow("backward wraps") << "аб аб"
                                    << "аб" << 0 << backward << "аб [аб]";
    QTest::newRow("absent") << "аб аб"
                            << "вг" << 0 << forward << "";
    QTest::newRow("no words") << "аб"
                              << " " << 0 << forward << "";
    // Its full lower case is two characters; the places stay those of the text.
    QTest::newRow("places kept") << "İ дом"
                                 << "ДОМ" << 0 << forward << "İ [дом]";
    QTest::newRow("a form of the word, whole")
        << "Статья Конституции РФ"
        << "конституция" << 0 << forward << "Статья [Конституции] РФ";
    QTest::newRow("a form found backward") << "война, войны"
                                           << "война" << 12 << backward << "война, [войны]";
    QTest::newRow("a longer word of another stem") << "конституционный суд"
                                                   << "конституция" << 0 << forward << "";
    QTest::newRow("letters inside a word")
        << "антиконституционный"
        << "КОНСТИТУЦ" << 0 << forward << "анти[конституц]ионный";
    // «ее» stems to «е»: only words of that stem are its forms.
    QTest::newRow("a short stem, another word past") << "если Её"
                                                     << "ее" << 0 << forward << "если [Её]";
    QTest::newRow("each word its own form")
        << "по Конституции Российской Федерации"
        << "конституция  российская" << 0 << forward << "по [Конституции Российской] Федерации";
    QTest::newRow("words apart are no occurrence") << "Конституции и Федерации"
                                                   << "конституция федерация" << 0 << forward << "";
}

// The pane's document and a text read for the search across topics find alike.
void TestTextFind::findsAsAReaderMeans() {
    QFETCH(QString, text);
    QFETCH(QString, words);
    QFETCH(int, from);
    QFETCH(FindDirection, direction);
    QFETCH(QString, found);
    const FindWords finding(words);
    QTextDocument document(text);
    QTextCursor place(&document);
    place.setPosition(from);
    const QTextCursor occurrence = findWrapping(document, finding, place, direction);
    QString marked;
    if (!occurrence.isNull())
        marked = QString(text)
                     .insert(occurrence.selectionEnd(), u']')
                     .insert(occurrence.selectionStart(), u'[');
    QCOMPARE(marked, found);
    if (direction == FindDirection::Forward && from == 0) {
        const std::optional<FindWords::Span> first = finding.firstIn(text);
        QCOMPARE(first.has_value(), !occurrence.isNull());
        if (first)
            QCOMPARE(std::pair(first->start, first->start + first->length),
                     std::pair(qsizetype(occurrence.selectionStart()),
                               qsizetype(occurrence.selectionEnd())));
    }
}

void TestTextFind::contextIsTheLineRoundTheWords_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("words");
    QTest::addColumn<QString>("context");
    const QString longLine = QString(50, u'а') + " слово " + QString(90, u'б');
    QTest::newRow("a line between others") << "Заглавие\r\n  Строка со словом.  \r\nДальше"
                                           << "словом"
                                           << "Строка со словом.";
    QTest::newRow("the first line") << "Слово в начале\r\nи дальше"
                                    << "Слово"
                                    << "Слово в начале";
    QTest::newRow("the last line, no break after") << "а\r\nконец"
                                                   << "конец"
                                                   << "конец";
    // Thirty characters before the words, seventy from them on.
    QTest::newRow("a long line, cut on both sides")
        << longLine << "слово" << u'…' + QString(29, u'а') + " слово " + QString(64, u'б') + u'…';
}

void TestTextFind::contextIsTheLineRoundTheWords() {
    QFETCH(QString, text);
    QFETCH(QString, words);
    QFETCH(QString, context);
    QCOMPARE(contextLine(text, text.indexOf(words)), context);
}

QTEST_GUILESS_MAIN(TestTextFind)
#include "tst_text_find.moc"
