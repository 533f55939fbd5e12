// The yardstick that draws what the viewer's main window draws: a 689 x 521 window with the
// 689 x 465 picture "Russia.bmp" of the current directory and four captioned buttons below it,
// made the plain Qt way. Usage: picture_window show|tour, as minimal_window.
#include "first_frame.h"

#include <QApplication>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QWidget>
#include <string_view>

namespace {

struct Button {
    const char* caption;
    QRect geometry;
};

constexpr Button buttons[] = {
    {"Вооруженные силы", {0, 464, 169, 57}},
    {"Военные действия", {168, 464, 177, 57}},
    {"Глава правительства", {344, 464, 177, 57}},
    {"Гос. символы", {520, 464, 169, 57}},
};

} // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setFixedSize(689, 521);
    auto* picture = new QLabel(&window);
    picture->setGeometry(0, 0, 689, 465);
    picture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    picture->setPixmap(QPixmap("Russia.bmp"));
    for (const Button& button : buttons)
        (new QPushButton(QString::fromUtf8(button.caption), &window))->setGeometry(button.geometry);
    window.show();
    if (argc == 2 && std::string_view(argv[1]) == "tour")
        afterFirstFrame(QCoreApplication::quit);
    return QApplication::exec();
}
