#pragma once

#include "platform/LocalTime.h"

#include <QObject>
#include <QString>
#include <QTimeZone>

#include <functional>

// How a command run through the shell ended.
struct CommandOutcome {
    bool crashed = false; // ended by a signal, or the shell could not start
    int exitCode = 0;
    QString firstErrorLine; // the first line it wrote to its error output
};

// Everything the program does outside its own process. The session gets one at
// construction: the real one in the program, a fake in the tests.
class Platform {
public:
    enum class BoxIcon { None, Warning };

    virtual ~Platform() = default;

    // The clock now, with the UTC offset in force.
    virtual LocalTime localTime() = 0;
    // The rules of the local clock: when it changes to and from daylight-saving time.
    virtual QTimeZone timeZone() = 0;
    // Blocks the user-interface thread on purpose: the window does not react meanwhile.
    virtual void pause(int milliseconds) = 0;
    // Runs the line through the shell without waiting for it, and tells how it ended once it
    // has, unless the context object has gone by then. A command still running when the
    // program ends goes on running.
    virtual void runCommand(const QString &commandLine, QObject *context,
                            std::function<void(const CommandOutcome &)> ended) = 0;
    // Opens a document or folder with the desktop's default application, and tells whether
    // that worked once it is known; nothing is told once the context object has gone.
    virtual void openWithDesktop(const QString &path, QObject *context,
                                 std::function<void(bool opened)> whenKnown) = 0;
    // A modal message box with an OK button; returns when the user has closed it.
    virtual void showMessageBox(const QString &text, BoxIcon icon) = 0;
};
