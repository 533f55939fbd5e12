#include "controls/tmemo.h"
#include "program/toolkit_language.h"

#include <QMenu>
#include <QTest>
#include <QTranslator>

// The toolkit's own texts in the program's language: the reading pane's editing menu.
class ToolkitLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void thePanesMenuIsRussian() {
        QTranslator russian;
        speakRussian(russian);
        TMemo pane;
        const std::unique_ptr<QMenu> menu(pane.createStandardContextMenu());

        QStringList items;
        for (const QAction* action : menu->actions())
            if (!action->isSeparator())
                items << action->text().remove('&').section('\t', 0, 0);

        QCOMPARE(items, QStringList({"Отменить действие", "Повторить действие", "Вырезать",
                                     "Копировать", "Вставить", "Удалить", "Выделить всё"}));
    }
};

QTEST_MAIN(ToolkitLanguageTest)
#include "tst_toolkit_language.moc"
