#include "program.h"

#include "topics.h"
#include "windows/Unit1.h"

#include <QTest>

void Program::writeStartUpContent() const {
    content.writePicture(kMapFile, solidPicture(689, 465, qRgb(200, 40, 40)));
    content.write(kOpeningTextFile, "text");
}

void Program::createWindows() {
    ::createWindows(application);
}

bool Program::showMainWindow() const {
    Form1->show();
    return QTest::qWaitForWindowActive(Form1);
}
