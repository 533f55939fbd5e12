#include "shell/message_box.h"

#include "shell/window_hints.h"

#include <QApplication>
#include <QPointer>

void showMessageBox(QMessageBox::Icon icon, const QString& caption, const QString& text) {
    const QPointer<QWidget> previouslyActive = QApplication::activeWindow();
    QMessageBox box(icon, caption, text, QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText); // a file name is never markup
    box.setWindowModality(Qt::ApplicationModal);
    keepOffTaskbar(box);
    box.exec();
    if (previouslyActive && previouslyActive->isVisible())
        previouslyActive->activateWindow();
}
