#pragma once

#include "controls/events.h"

#include <QMainWindow>

// A window of the program. Its layout is stored data (a Designer form) read when the window is
// made; beside the toolkit's own properties the layout stores, as dynamic properties:
//   on the window: Left, Top (the outer top-left corner where it first opens), ClientWidth,
//   ClientHeight (the area below the menu bar), Color (a colour name, see colors.h) and OnCreate;
//   on a control: FontHeight (character height in pixels) and its events (OnClick).
// Every window has the dialog border: a fixed frame with only a close button.
class TForm : public QMainWindow {
    Q_OBJECT

public:
    explicit TForm(QWidget* parent = nullptr);

    // Makes a hidden window visible where it was last, on the monitor of the program's active
    // window, and a minimised one visible again; in every case in its normal state, raised and
    // the active window.
    void Show();

    // Runs the creation handler that the layout names, if any. The application object calls it
    // once, after construction.
    void DoCreate() { m_onCreate(*this); }

    void setVisible(bool visible) override;

protected:
    // Applies what the layout stores beyond the toolkit's own properties; a window's constructor
    // calls it right after building its components from the layout.
    void ReadStoredLayout();

private:
    void applyClientArea();
    void placeFrame();
    void applyColor();
    void applyFontHeights();
    void sizeLabelsToCaptions();
    void focusPaneFirst();
    void moveOntoActiveMonitor();

    EventHandler m_onCreate;
};
