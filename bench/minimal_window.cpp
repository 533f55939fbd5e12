// The bare yardstick for start-up, idle and memory: a Qt Widgets program showing one empty window
// the size of the viewer's main window. Usage: minimal_window show|tour; "show" runs until it is
// ended, "tour" ends right after the first frame (the peer has no topics to load).
#include "first_frame.h"

#include <QApplication>
#include <QWidget>
#include <string_view>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(689, 521);
    window.show();
    if (argc == 2 && std::string_view(argv[1]) == "tour")
        afterFirstFrame(QCoreApplication::quit);
    return QApplication::exec();
}
