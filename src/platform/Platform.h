// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "datetime/LocalTime.h"
#include "platform/OneShotTimer.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimeZone>

#include <functional>
#include <memory>

// How a command run through the shell ended.
struct CommandOutcome {
    bool crashed = false; // ended by a signal, or the shell could not start
    int exitCode = 0;
    QString firstErrorLine; // the first line it wrote to its error output
    // It never ran: the shell could not be started (no descriptor or process left, say); the
    // error line then holds the reason.
    bool notStarted = false;
};

// A button of a notification: the key comes back when it is pressed, the label is shown.
struct NotificationAction {
    QString key;
    QString label;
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
    // Tells, at once, how each command ended that has ended unnoticed: what runs until the
    // program closes must not be taken for running on when it ended the same moment.
    virtual void settleEndedCommands() = 0;
    // Opens a document or folder with the desktop's default application, and tells whether
    // that worked once it is known; nothing is told once the context object has gone.
    virtual void openWithDesktop(const QString &path, QObject *context,
                                 std::function<void(bool opened)> whenKnown) = 0;
    // A desktop notification with buttons, in place of the one shown before; a press on one
    // of them comes back with its key. False when the desktop has no notifications to offer.
    virtual bool showNotification(const QString &summary, const QString &body,
                                  const QList<NotificationAction> &actions,
                                  std::function<void(const QString &key)> pressed) = 0;
    virtual void closeNotification() = 0;
    // Keeps the machine from going to sleep until let go; false, with the reason, when the
    // system does not grant it.
    virtual bool keepAwake(const QString &why, QString &failure) = 0;
    virtual void letSleep() = 0;
    // A modal message box with an OK button; returns when the user has closed it.
    virtual void showMessageBox(const QString &text, BoxIcon icon) = 0;
    // A modal question with Yes and No, No the default; true for Yes.
    virtual bool askYesNo(const QString &text) = 0;
    // The languages the desktop speaks to the user, the preferred one first ("de-DE", "en").
    virtual QStringList uiLanguages() = 0;
    // How long the computer has slept (suspended or hibernated) since it started.
    virtual qint64 sleptMilliseconds() = 0;
    // Calls back, in place of the call given before, each time the system says that the
    // computer has woken from sleep; never once the context object has gone.
    virtual void whenWoken(QObject *context, std::function<void()> woke) = 0;
    // Takes away the question that askYesNo shows, which then returns No: what it asked about
    // was settled meanwhile. Does nothing while no question is open.
    virtual void closeQuestion() = 0;
    // Whether the desktop has a tray to hold the program's icon, the way back to a hidden window.
    virtual bool hasTray() = 0;

    // Stops every command still running, with everything it started: their ends are told as
    // for any other end.
    virtual void stopCommands() = 0;
    // The system's own actions, taken without a shell.
    enum class SystemAction { Suspend, Lock };
    // Whether this user may take the action now; when not, why (the system's answer).
    struct SystemActionOffer {
        bool offered = false;
        QString whyNot;
    };
    virtual SystemActionOffer offerOf(SystemAction action) = 0;
    // Asks the system to take the action; returns why it refused, empty when it took it.
    virtual QString takeSystemAction(SystemAction action) = 0;
    // Milliseconds from a fixed point, counting sleep too, that no setting of the clock moves:
    // what a duration counts.
    virtual qint64 elapsedMilliseconds() = 0;
    // The local zone's name when it could not be read, empty when it was: timeZone() gives the
    // system's own zone, or UTC, in its place.
    virtual QByteArray unreadableZone() = 0;
    // Whether the system has asked the program to end (a termination signal) while a pause kept
    // the program from hearing it yet.
    virtual bool endRequested() = 0;

    // A timer that fires once, at the millisecond it is started for; it stands still while the
    // computer sleeps, and calls nothing once it has gone.
    virtual std::unique_ptr<OneShotTimer> createTimer(std::function<void()> fired) = 0;
    // The clock now in milliseconds since 1970 (UTC), to set a timer for a second of the clock.
    virtual qint64 clockMilliseconds() = 0;
    // Calls back, in place of the call given before, each time the clock was set or the local
    // time zone may have changed; never once the context object has gone.
    virtual void whenClockChanges(QObject *context, std::function<void()> changed) = 0;
};
