// The yardstick for start-up, idle and memory: a Qt Widgets program showing one window the size
// of the viewer's main window. Usage: minimal_window start|tour|idle [labelled]; "start" and
// "tour" end it after the first frame, "idle" leaves it running. "labelled" puts a line of text
// in the window, so that the program also starts the toolkit's fonts.
#include "first_frame.h"

#include <QApplication>
#include <QLabel>
#include <QWidget>
#include <string_view>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(689, 521);
    if (argc == 3 && std::string_view(argv[2]) == "labelled")
        new QLabel("Россия", &window);
    window.show();
    if (argc >= 2 && std::string_view(argv[1]) != "idle")
        afterFirstFrame(QCoreApplication::quit);
    return QApplication::exec();
}
