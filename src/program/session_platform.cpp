#include "program/session_platform.h"

#include <QtGlobal>

SessionDisplays sessionDisplays() {
    return {qgetenv("QT_QPA_PLATFORM"), qgetenv("WAYLAND_DISPLAY"), qgetenv("DISPLAY")};
}

QByteArray chosenPlatform(const SessionDisplays& session) {
    if (!session.askedPlatform.isEmpty() || session.waylandDisplay.isEmpty() ||
        session.xDisplay.isEmpty())
        return {};
    return "xcb;wayland";
}
