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

    // What a click does: runs the handler bound to OnClick. Assistive technology's press
    // action comes here too.
    void Click();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool m_pressed = false;
};
