// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/WindowlessStart.h"

#include "app/ActionCheck.h"
#include "app/CommandLine.h"
#include "app/ControlAnswer.h"
#include "app/HandedOptions.h"
#include "app/WorkingFolder.h"
#include "files/FolderSafety.h"
#include "handover/ExitStatus.h"
#include "handover/SingleInstance.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <optional>

#ifndef Q_OS_WIN
#include "app/DetachedStart.h"

#include <cerrno>
#include <poll.h>
#include <unistd.h>
#endif

namespace {

void Say(std::FILE *stream, const QString &line) {
    std::fputs(qPrintable(line + u'\n'), stream);
}

// Prints the reason with the program's prefix and hands the status back, so that a refusal is a
// single return statement in the callers.
int Fails(int exitStatus, const QString &why) {
    Say(stderr, QStringLiteral("vantorel: ") + why);
    return exitStatus;
}

} // namespace

// Judges by environment variables alone and opens no connection, so main can call it before any
// application object exists.
bool DisplayReachable() {
#ifdef Q_OS_WIN
    return true;
#else
    // The variable may hold a list separated by semicolons, and only its first entry counts:
    // "wayland;xcb" is judged as "wayland", so WAYLAND_DISPLAY decides.
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM").section(u';', 0, 0);
    const bool x11 = qEnvironmentVariableIsSet("DISPLAY");
    const bool wayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    // With no platform asked for, either kind of display will do.
    if (platform.isEmpty()) {
        return x11 || wayland;
    }
    // A prefix is compared because a platform's name may carry a suffix or options, as in
    // "wayland-egl".
    if (platform.startsWith(u"xcb")) {
        return x11;
    }
    if (platform.startsWith(u"wayland")) {
        return wayland;
    }
    // offscreen, minimal, eglfs and the like need none.
    return true;
#endif
}

#ifndef Q_OS_WIN
// Starts the folder's program without a window, detached from this start, for the arguments,
// and waits until it has armed what they ask, or said why not.
LaterStartRequest::Answer ArmWithoutWindow(const QStringList &arguments, qint64 issuedAt) {
    // The arguments come without the program's name, so its path goes first, as argv[0] of the new
    // program.
    QList<QByteArray> programArguments{QFile::encodeName(QCoreApplication::applicationFilePath())};
    for (const QString &argument : arguments) {
        programArguments.append(argument.toLocal8Bit());
    }
    const int report = DetachedStart::Start(programArguments.first(), programArguments,
                                            DetachedStart::Job::Arm, issuedAt);
    if (report < 0) {
        return {ExitStatus::NoAnswer, QString()};
    }
    // Its start-up reads the folder's files, and may wait a second for the desktop's services.
    const QDeadlineTimer deadline(4 * SingleInstance::AnswerWaitMs);
    // One deadline covers all the reads, so an answer that comes in pieces does not prolong the
    // wait.
    const std::optional<LaterStartRequest::Answer> answer =
        LaterStartRequest::ReceiveAnswer([report, &deadline](char *buffer, qsizetype size) {
            pollfd watched{report, POLLIN, 0};
            int ready = -1;
            // A signal may interrupt poll, which is then called again with only the time that is
            // left. The timeout is kept from going below 0, since poll takes a negative one as a
            // wait without end.
            while ((ready = ::poll(&watched, 1,
                                   int(std::max<qint64>(deadline.remainingTime(), 0)))) < 0 &&
                   errno == EINTR) {
            }
            // A timeout or a failed poll returns 0, the same as read gives at the end of the data.
            return ready > 0 ? qsizetype(::read(report, buffer, std::size_t(size))) : 0;
        });
    ::close(report);
    // Without a whole answer the text stays empty, and RunWithoutWindow puts its own message in
    // its place.
    return answer.value_or(LaterStartRequest::Answer{ExitStatus::NoAnswer, QString()});
}
#endif

// Needs the QCoreApplication that main makes first, since ArmWithoutWindow asks it for the
// program's path.
int RunWithoutWindow(const CommandLineOptions &options,
                     [[maybe_unused]] const QStringList &arguments) {
    // Taken before any other work, so that a delay counts from this start: if arming comes 2
    // seconds later, a delay of 60 seconds has 58 left.
    const qint64 issuedAt = QDateTime::currentMSecsSinceEpoch();
    const QString chosen = ChosenFolder(options);
    // An empty choice, as when the system names no data folder, stays empty for the refusal check
    // instead of being resolved to a path.
    const QString folder = chosen.isEmpty() ? QString() : QFileInfo(chosen).absoluteFilePath();
    const QString shownFolder = QDir::toNativeSeparators(folder);
    if (const QString refusal = WorkingFolderRefusal(folder); !refusal.isEmpty()) {
        return Fails(ExitStatus::BadOption, refusal);
    }
    // A program that runs in the folder checks the action against its own actions; without one,
    // the start checks it before anything is made.
    const std::unique_ptr<SingleInstance> instance = SingleInstance::FindRunning(folder);
    // A null instance means that no program was found in the folder, and only then is the action's
    // name checked here.
    if (const QString refusal =
            instance ? QString() : UnknownActionRefusal(options.request.actionName, folder);
        !refusal.isEmpty()) {
        return Fails(ExitStatus::BadOption, refusal);
    }
    const QString noProgram =
        options.control ? QStringLiteral("no Vantorel runs in %1.").arg(shownFolder)
                        : QStringLiteral("there is no display to show the window on, and no "
                                         "Vantorel runs in %1 to take the options.")
                              .arg(shownFolder);
    // Without a program in the folder, a start that arms gets one of its own, without a window.
    [[maybe_unused]] const bool arms = !options.control && options.request.start &&
                                       (options.request.eventTime || options.request.delaySeconds ||
                                        options.request.afterProgram || options.request.schedule);
    LaterStartRequest::Answer answer;
    if (instance) {
        // The program found gets the options in encoded form, along with the moment of this start,
        // and its answer is handled below like that of a newly started one.
        answer = instance->handToFirst(EncodeHandedOptions(options), issuedAt);
#ifndef Q_OS_WIN
    } else if (arms) {
        answer = ArmWithoutWindow(arguments, issuedAt);
#endif
    } else {
        // Reached by control options, and by starts that arm nothing, when no program runs in the
        // folder.
        return Fails(ExitStatus::NoAnswer, noProgram);
    }
    // Done and NothingArmed are both proper answers and go to the standard output; every other
    // status goes to the error output. The status is returned as it came, so a script can tell
    // them apart.
    switch (answer.exitStatus) {
    case ExitStatus::Done:
    case ExitStatus::NothingArmed:
        // An empty text prints nothing, not even a blank line.
        if (const QString text =
                ControlAnswerText(options, answer.text, answer.exitStatus, CallerLanguage());
            !text.isEmpty()) {
            Say(stdout, text);
        }
        return answer.exitStatus;
    case ExitStatus::NoAnswer:
        // A text that came with NoAnswer is passed on; only an empty one gets the message about
        // time.
        return Fails(ExitStatus::NoAnswer,
                     answer.text.isEmpty()
                         ? QStringLiteral("the Vantorel that runs in %1 did not answer in time.")
                               .arg(shownFolder)
                         : answer.text);
    default:
        return Fails(answer.exitStatus, answer.text);
    }
}
