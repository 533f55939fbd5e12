#include "shell/show_request.h"

#include <QWidget>

ShowRequest launcherShowRequest() {
    return ShowRequest::Normal;
}

void showMainWindow(QWidget& mainWindow, ShowRequest request) {
    switch (request) {
    case ShowRequest::Maximized:
        mainWindow.showMaximized();
        break;
    case ShowRequest::MinimizedWithoutActivation:
        mainWindow.setAttribute(Qt::WA_ShowWithoutActivating);
        mainWindow.showMinimized();
        mainWindow.setAttribute(Qt::WA_ShowWithoutActivating, false);
        break;
    case ShowRequest::Normal:
        mainWindow.show();
        break;
    }
}
