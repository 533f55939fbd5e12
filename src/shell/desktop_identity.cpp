#include "shell/desktop_identity.h"

#include "rossiya.xpm"

#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>

QImage programIcon() {
    return QImage(rossiya_xpm);
}

void presentToDesktop() {
    QGuiApplication::setWindowIcon(QIcon(QPixmap::fromImage(programIcon())));
    QGuiApplication::setDesktopFileName(QStringLiteral(ROSSIYA_APP_ID));
}
