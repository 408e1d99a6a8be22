// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/WindowlessStart.h"

#include "app/ActionCheck.h"
#include "app/CommandLine.h"
#include "app/ControlAnswer.h"
#include "app/ExitStatus.h"
#include "app/RuntimeFolder.h"
#include "app/SingleInstance.h"
#include "app/WorkingFolder.h"
#include "files/FolderSafety.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <memory>

namespace {

void Say(std::FILE *stream, const QString &line) {
    std::fputs(qPrintable(line + u'\n'), stream);
}

int Fails(int exitStatus, const QString &why) {
    Say(stderr, QStringLiteral("vantorel: ") + why);
    return exitStatus;
}

} // namespace

bool DisplayReachable() {
#ifdef Q_OS_WIN
    return true;
#else
    const QString platform = qEnvironmentVariable("QT_QPA_PLATFORM").section(u';', 0, 0);
    const bool x11 = qEnvironmentVariableIsSet("DISPLAY");
    const bool wayland = qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
    if (platform.isEmpty()) {
        return x11 || wayland;
    }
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

int RunWithoutWindow(const CommandLineOptions &options, const QStringList &arguments) {
    const qint64 issuedAt = QDateTime::currentMSecsSinceEpoch();
    const QString chosen = ChosenFolder(options);
    const QString folder = chosen.isEmpty() ? QString() : QFileInfo(chosen).absoluteFilePath();
    const QString shownFolder = QDir::toNativeSeparators(folder);
    if (const QString refusal = WorkingFolderRefusal(folder); !refusal.isEmpty()) {
        return Fails(ExitStatus::BadOption, refusal);
    }
    if (const QString refusal = UnknownActionRefusal(options.request.actionName, folder);
        !refusal.isEmpty()) {
        return Fails(ExitStatus::BadOption, refusal);
    }
    const QString noProgram =
        options.control ? QStringLiteral("no Vantorel runs in %1.").arg(shownFolder)
                        : QStringLiteral("there is no display to show the window on, and no "
                                         "Vantorel runs in %1 to take the options.")
                              .arg(shownFolder);
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        return Fails(ExitStatus::NoAnswer, noProgram);
    }
    // The runtime folder holds the lock only of a program whose folder cannot take one; looking
    // for it first would make Qt complain on the error output where the environment names none.
    auto instance = std::make_unique<SingleInstance>(folder, QString());
    if (!instance->findsRunningProgram()) {
        instance = std::make_unique<SingleInstance>(folder, ExistingPrivateRuntimeFolder());
    }
    if (!instance->findsRunningProgram()) {
        return Fails(ExitStatus::NoAnswer, noProgram);
    }
    const LaterStartRequest::Answer answer = instance->handToFirst(arguments, issuedAt);
    switch (answer.exitStatus) {
    case ExitStatus::Done:
    case ExitStatus::NothingArmed:
        if (const QString text =
                ControlAnswerText(options, answer.text, answer.exitStatus, CallerLanguage());
            !text.isEmpty()) {
            Say(stdout, text);
        }
        return answer.exitStatus;
    case ExitStatus::NoAnswer:
        return Fails(ExitStatus::NoAnswer,
                     QStringLiteral("the Vantorel that runs in %1 did not answer in time.")
                         .arg(shownFolder));
    default:
        return Fails(answer.exitStatus, answer.text);
    }
}
