#pragma once

#include <QPushButton>

// A push button: Enter and Space press it, the arrow keys move the focus like Tab and
// Shift+Tab.
class TButton : public QPushButton {
    Q_OBJECT

public:
    explicit TButton(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
};
