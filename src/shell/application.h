#pragma once

#include "failures/exceptions.h"
#include "shell/form.h"
#include "shell/window_rules.h"

#include <QString>
#include <exception>
#include <functional>
#include <memory>
#include <new>
#include <vector>

class QWidget;

// The application object: it owns the program's windows, runs the message loop, ends the
// program and is the one place where a caught failure is reported.
class TApplication {
public:
    // Works out the application title from the running executable's path.
    TApplication();
    explicit TApplication(QString title);
    // Hides every window at once, then destroys them in the reverse order of their creation.
    ~TApplication();

    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    void Initialize() {}

    // Creates a window, hidden. The reference refers to the window from the moment its
    // construction begins; if the construction fails it is set back to empty and the failure
    // passes on. The window's creation handler runs after the construction, inside its own
    // guard. The first window created becomes the main window.
    template <Form TFormClass> void CreateForm(TFormClass*& reference);

    // Shows the main window and runs the message loop until the program is ended.
    void Run();

    // Posts the request to end the message loop and returns at once.
    void Terminate();

    // The central handler: releases the mouse capture, passes an EAbort silently and shows any
    // other failure in the error box.
    void HandleException(std::exception_ptr failure) noexcept;

    // Shows the error box for a failure, with the full stop rule applied to its message.
    void ShowException(const Exception& failure);

    // Runs a piece of the program's code for the platform: no failure passes out of it.
    template <class Function> void Guard(Function&& function) noexcept;

    const QString& Title() const { return m_title; }
    QWidget* MainForm() const { return m_mainForm; }

private:
    struct OwnedForm {
        std::unique_ptr<QWidget> form;
        std::function<void()> forgetReference;
    };

    void adopt(std::unique_ptr<QWidget> form, std::function<void()> forgetReference);

    QString m_title;
    QWidget* m_mainForm = nullptr;
    bool m_terminated = false; // the quit request has been taken from the queue
    WindowRules m_windowRules{*this};
    std::vector<OwnedForm> m_forms;
};

// The one application object of the process.
extern TApplication* Application;

template <class Function> void TApplication::Guard(Function&& function) noexcept {
    try {
        function();
    } catch (...) {
        HandleException(std::current_exception());
    }
}

template <Form TFormClass> void TApplication::CreateForm(TFormClass*& reference) {
    // The reference is set before the construction begins, so the storage comes first and the
    // window is built into it.
    struct Storage {
        void operator()(void* memory) const { ::operator delete(memory); }
    };
    std::unique_ptr<void, Storage> memory(::operator new(sizeof(TFormClass)));
    reference = static_cast<TFormClass*>(memory.get());
    try {
        new (memory.get()) TFormClass();
    } catch (...) {
        reference = nullptr;
        throw;
    }
    memory.release();
    adopt(std::unique_ptr<QWidget>(reference), [&reference] { reference = nullptr; });
    Guard([&reference] { reference->DoCreate(); });
}
