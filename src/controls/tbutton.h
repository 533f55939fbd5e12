#pragma once

#include <QPushButton>

// A push button: Enter and Space press it, the arrow keys move the focus like Tab and
// Shift+Tab. While it has the focus it shows a dotted focus rectangle inside its edge, as a
// desktop marks the focused button.
class TButton : public QPushButton {
    Q_OBJECT

public:
    explicit TButton(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
};
