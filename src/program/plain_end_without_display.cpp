#include "program/plain_end_without_display.h"

#include <QFileInfo>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace {

QtMessageHandler toolkitHandler = nullptr;
QByteArray displaysLine;

void endPlainlyOnFatal(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    toolkitHandler(type, context, message);
    if (type != QtFatalMsg)
        return;
    std::fputs(displaysLine.constData(), stderr);
    // Mid-way through the toolkit's start nothing is left to save, and its half-made state is
    // better not destroyed.
    std::_Exit(EXIT_FAILURE);
}

} // namespace

PlainEndWithoutDisplay::PlainEndWithoutDisplay(const char* programName,
                                               const SessionDisplays& session) {
    displaysLine = QFileInfo(QFile::decodeName(programName)).fileName().toLocal8Bit() +
                   ": no display of the session could be opened (DISPLAY=\"" + session.xDisplay +
                   "\", WAYLAND_DISPLAY=\"" + session.waylandDisplay + "\")\n";
    toolkitHandler = qInstallMessageHandler(endPlainlyOnFatal);
}

PlainEndWithoutDisplay::~PlainEndWithoutDisplay() {
    qInstallMessageHandler(toolkitHandler);
}
