#include "controls/text_find.h"
#include "controls/text_search.h"

#include <QTest>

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
    QTest::addColumn<qsizetype>("from");
    QTest::addColumn<FindDirection>("direction");
    QTest::addColumn<qsizetype>("found");
    const auto forward = FindDirection::Forward;
    const auto backward = FindDirection::Backward;
    QTest::newRow("case ignored") << "Ёлка и ЁЖ"
                                  << "ёж" << qsizetype(0) << forward << qsizetype(7);
    QTest::newRow("ё read as е") << "ее Ёё"
                                 << "ее" << qsizetype(1) << forward << qsizetype(3);
    QTest::newRow("е finds ё") << "Вооружённые"
                               << "ВООРУЖЕНН" << qsizetype(0) << forward << qsizetype(0);
    QTest::newRow("at the place itself") << "аб аб"
                                         << "аб" << qsizetype(3) << forward << qsizetype(3);
    QTest::newRow("forward wraps") << "аб аб"
                                   << "аб" << qsizetype(4) << forward << qsizetype(0);
    QTest::newRow("backward before the place") << "аб аб аб"
                                               << "аб" << qsizetype(6) << backward << qsizetype(3);
    QTest::newRow("backward wraps") << "аб аб"
                                    << "аб" << qsizetype(0) << backward << qsizetype(3);
    QTest::newRow("absent") << "аб аб"
                            << "вг" << qsizetype(0) << forward << qsizetype(-1);
    QTest::newRow("no words") << "аб"
                              << "" << qsizetype(0) << forward << qsizetype(-1);
    // Its full lower case is two characters; folded one for one, the places stay.
    QTest::newRow("places kept") << "İ дом"
                                 << "ДОМ" << qsizetype(0) << forward << qsizetype(2);
}

void TestTextFind::findsAsAReaderMeans() {
    QFETCH(QString, text);
    QFETCH(QString, words);
    QFETCH(qsizetype, from);
    QFETCH(FindDirection, direction);
    QFETCH(qsizetype, found);
    QCOMPARE(foldedForFind(text).size(), text.size());
    QCOMPARE(findWrapping(foldedForFind(text), foldedForFind(words), from, direction), found);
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
