#pragma once

#include "platform/LocalTime.h"

#include <QObject>
#include <QString>
#include <QTimeZone>

#include <functional>

// Everything the program does outside its own process. The dialog gets one at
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
    // Runs the line through /bin/sh and returns when the shell has ended.
    virtual void runCommand(const QString &commandLine) = 0;
    // Opens a document or folder with the desktop's default application, and tells whether
    // that worked once it is known; nothing is told once the context object has gone.
    virtual void openWithDesktop(const QString &path, QObject *context,
                                 std::function<void(bool opened)> whenKnown) = 0;
    // A modal message box with an OK button; returns when the user has closed it.
    virtual void showMessageBox(const QString &text, BoxIcon icon) = 0;
};
