#pragma once

#include <QWidget>

// A topic label: its caption on one line, the whole rectangle in the window's colour. A click is
// a left press over it and the release still over it; the second press of a double-click is no
// click. The mouse never gives it the focus; the keyboard does, so that a user without a mouse
// can choose the topic too: Tab reaches it, Up and Down go to the topic above and below, Enter
// and Space choose it, and a focused label is drawn in the highlight colours.
// It draws its caption itself: a toolkit label that can take the focus keeps its text in a
// document of its own, laid out in the window's fonts as soon as it is set, even in a window that
// is never opened.
class TLabel : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QString text READ text WRITE setText)

public:
    explicit TLabel(QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);

    // Takes the size of the whole caption, trailing blanks included, keeping left and top.
    void AdjustBounds();

    // What a click does: signals clicked, to which the window binds its OnClick handler.
    // Assistive technology's press action and the keyboard come here too.
    void Click();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void focusNeighbour(int step);
    QList<TLabel*> column() const;

    QString m_text;
    bool m_pressed = false;
};
