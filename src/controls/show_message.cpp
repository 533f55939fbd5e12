#include "controls/show_message.h"

#include "shell/application.h"
#include "shell/message_box.h"

void ShowMessage(const QString& Msg) {
    showMessageBox(QMessageBox::NoIcon, Application->Title(), Msg);
}
