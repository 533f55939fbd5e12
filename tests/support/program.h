#pragma once

#include "content_directory.h"
#include "modal_boxes.h"
#include "shell/application.h"
#include "viewer_windows.h"

// The program on a content directory of the test's own, the current directory while it lives:
// the application object, titled as the executable is named, and every message box closed by
// OK, as its user would, and recorded. A test writes the content, then makes the windows, or
// starts the program through its entry routine.
class Program {
public:
    // What start-up reads, so that it shows no box: a map of the main window's size and an
    // opening text.
    void writeStartUpContent() const;

    // The five windows, made in the order start-up makes them and hidden; each reads its
    // content as it is made.
    void createWindows();

    // Shows the main window as start-up does; true once it is the active window.
    [[nodiscard]] bool showMainWindow() const;

    const ContentDirectory content;
    TApplication application{"Rossiya"};
    ModalBoxes boxes;
};
