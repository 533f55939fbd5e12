#pragma once

#include <QObject>
#include <memory>

class QSocketNotifier;
class TApplication;

// The end of the user's session reaches a program on Linux as a signal: SIGTERM at logout or
// shutdown, SIGHUP when its session or terminal goes. While this object lives, either ends the
// program as Terminate does, with status 0 and every window destroyed in order. The handler
// only writes a byte to a pipe; the message loop reads it and calls Terminate. A signal that no
// loop can take, because none has run yet or the last notice still waits, ends the process at
// once with status 0; so does a deadline of half a second after the notice, where the main
// thread is held and takes no message.
class SessionEnd : public QObject {
public:
    // From now until a session end is in place and a message loop has run, either signal ends
    // the process at once with status 0, rather than by default with 128 and its number.
    static void endAtOnceUntilLoopRuns();

    explicit SessionEnd(TApplication& application);
    ~SessionEnd() override;

    SessionEnd(const SessionEnd&) = delete;
    SessionEnd& operator=(const SessionEnd&) = delete;

private:
    void endProgram();

    TApplication& m_application;
    std::unique_ptr<QSocketNotifier> m_notifier;
};
