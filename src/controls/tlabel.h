#pragma once

#include <QLabel>

// A topic label: its caption on one line, the whole rectangle in the window's colour, chosen by
// the mouse only. A click is a left press over it and the release still over it; the second
// press of a double-click is no click.
class TLabel : public QLabel {
    Q_OBJECT

public:
    explicit TLabel(QWidget* parent = nullptr);

    // Takes the size of the whole caption, trailing blanks included, keeping left and top.
    void AdjustBounds();

    // What a click does: signals clicked, to which the window binds its OnClick handler.
    // Assistive technology's press action comes here too.
    void Click();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};
