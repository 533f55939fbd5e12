#pragma once

#include <QObject>
#include <memory>

class QSocketNotifier;
class TApplication;

// The end of the user's session reaches a program on Linux as a signal: SIGTERM at logout or
// shutdown, SIGHUP when its session or terminal goes. While this object lives, either ends the
// program as Terminate does, with status 0 and every window destroyed in order. The handler
// only writes a byte to a pipe; the message loop reads it and calls Terminate.
class SessionEnd : public QObject {
public:
    explicit SessionEnd(TApplication& application);
    ~SessionEnd() override;

    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

private:
    void endProgram();

    TApplication& m_application;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
