#include "modal_boxes.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

ModalBoxes::ModalBoxes() {
    connect(&m_timer, &QTimer::timeout, this, &ModalBoxes::poll);
    m_timer.start(5);
}

QStringList ModalBoxes::texts() const {
    QStringList texts;
    for (const Shown& box : m_shown)
        texts << box.text;
    return texts;
}

void ModalBoxes::poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box) {
        if (m_whenIdle)
            std::exchange(m_whenIdle, nullptr)();
        return;
    }
    if (!box->isVisible() || box->property("closing").toBool())
        return;
    box->setProperty("closing", true);
    m_shown.push_back({box->windowTitle(), box->text(), box->icon() == QMessageBox::Critical,
                       box->icon(), box->standardButtons(), box->parentWidget()});
    if (m_whileShown)
        m_whileShown();
    QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
}
