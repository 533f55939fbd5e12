#include "shell/application.h"

#include "shell/application_title.h"
#include "shell/full_stop.h"
#include "shell/message_box.h"

#include <QApplication>
#include <QWidget>

TApplication* Application = nullptr;

TApplication::TApplication()
    : TApplication(applicationTitle(QCoreApplication::applicationFilePath())) {}

TApplication::TApplication(QString title) : m_title(std::move(title)) {
    Application = this;
    // Only the main window's closing or Terminate ends the program, never a hidden last window.
    QGuiApplication::setQuitOnLastWindowClosed(false);
}

TApplication::~TApplication() {
    for (const OwnedForm& owned : m_forms)
        owned.form->hide();
    // Iterators rather than a reversed view: clang's libFuzzer builds use libstdc++'s ranges,
    // which clang 14 cannot compile.
    for (auto owned = m_forms.rbegin(); owned != m_forms.rend(); ++owned) {
        owned->form.reset();
        owned->forgetReference();
    }
    if (Application == this)
        Application = nullptr;
}

void TApplication::adopt(std::unique_ptr<QWidget> form, std::function<void()> forgetReference) {
    if (!m_mainForm)
        m_mainForm = form.get();
    m_windowRules.govern(*form);
    m_forms.push_back({std::move(form), std::move(forgetReference)});
}

void TApplication::Run() {
    if (!m_mainForm)
        return;
    // Shown and activated, as a launched program's first window is: a window manager that
    // focuses new windows only when asked (xfwm4, now and then) would leave it inactive.
    m_mainForm->show();
    m_mainForm->activateWindow();
    // A quit request taken by an error box's loop during start-up ends the message loop too.
    if (!m_terminated)
        QApplication::exec();
}

void TApplication::Terminate() {
    // Queued on an object of this application's, so that a request left over when it is gone
    // does nothing.
    QMetaObject::invokeMethod(
        &m_windowRules,
        [this] {
            m_terminated = true;
            QCoreApplication::exit(0);
        },
        Qt::QueuedConnection);
}

void TApplication::HandleException(std::exception_ptr failure) noexcept {
    if (QWidget* grabber = QWidget::mouseGrabber())
        grabber->releaseMouse();
    try {
        std::rethrow_exception(failure);
    } catch (const EAbort&) {
    } catch (const Exception& shown) {
        ShowException(shown);
    } catch (...) {
        ShowException(Exception(""));
    }
}

void TApplication::ShowException(const Exception& failure) {
    showMessageBox(QMessageBox::Critical, m_title,
                   QString::fromStdString(withFullStop(failure.Message())));
}
