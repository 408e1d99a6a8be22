// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CVantorelApp.h"

#include "app/ActionCheck.h"
#include "app/CommandLine.h"
#include "app/HandedOptions.h"
#include "handover/ExitStatus.h"
#include "handover/HandOver.h"
#include "handover/SingleInstance.h"
#ifndef Q_OS_WIN
#include "app/DisplayLoss.h"
#include "app/TerminationSignals.h"
#endif

#include "app/Program.h"
#include "app/WorkingFolder.h"
#include "files/FolderSafety.h"
#include "handover/RuntimeFolder.h"
#include "platform/DesktopPlatform.h"

#include <QDateTime>
#include <QDir>
#include <QIcon>
#include <QImageReader>
#include <QMessageBox>
#include <QPixmap>
#include <QStyleFactory>

#include <cstdio>
#include <optional>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

std::optional<QString> EnterWorkingFolder(const CommandLineOptions &options) {
    if (options.folderChoice == FolderChoice::CurrentDirectory) {
        return QDir::currentPath();
    }
    const QString folder = ChosenFolder(options);
    if (folder.isEmpty() || !QDir().mkpath(folder) || !QDir::setCurrent(folder)) {
        qCritical().noquote() << QStringLiteral("vantorel: the working folder \"%1\" cannot be "
                                                "created or entered.")
                                     .arg(folder);
        return std::nullopt;
    }
    return QDir::currentPath();
}

namespace {

bool StandardErrorIsATerminal() {
#ifdef Q_OS_WIN
    return _isatty(_fileno(stderr)) != 0;
#else
    return ::isatty(STDERR_FILENO) != 0;
#endif
}

// What the standard error says, in a message box too when started from a menu, where nobody
// reads the standard error.
void ShowWhenStartedFromAMenu(const QString &text) {
    if (!StandardErrorIsATerminal() && QGuiApplication::platformName() != u"offscreen") {
        QMessageBox::warning(nullptr, QGuiApplication::applicationDisplayName(), text);
    }
}

// Why this start ends without its window.
void TellWhyTheStartEnds(const QString &why) {
    qCritical().noquote() << QStringLiteral("vantorel: ") + why;
    ShowWhenStartedFromAMenu(why);
}

// Small pictures are cheap to read at every start; the desktop has the large ones. Naming
// their format spares the search through every image plugin for one that knows them.
QIcon WindowIcon() {
    QIcon icon;
    for (const int size : {16, 32, 48}) {
        QImageReader reader(QStringLiteral(":/icons/vantorel-%1.png").arg(size), "png");
        reader.setAutoDetectImageFormat(false);
        icon.addPixmap(QPixmap::fromImage(reader.read()));
    }
    return icon;
}

} // namespace

CVantorelApp::CVantorelApp(int &argc, char **argv)
    : QApplication(argc, argv), m_startedAt(QDateTime::currentMSecsSinceEpoch()) {
    setApplicationName(QStringLiteral("vantorel"));
    setApplicationDisplayName(QStringLiteral("Vantorel"));
    setDesktopFileName(QStringLiteral(VANTOREL_APPLICATION_ID));
    setWindowIcon(WindowIcon());
    // Button face colours show the same under every desktop theme.
    setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // Only closing the window or Escape ends the program; a hidden window keeps it running.
    setQuitOnLastWindowClosed(false);
}

int CVantorelApp::InitInstance(const CommandLineOptions &options) {
#ifndef Q_OS_WIN
    // From here on a session that ends, or Ctrl+C, closes the window as its close box does.
    const TerminationSignals terminationSignals;
#endif
    // A folder that others can change is refused before anything in it is read. An action the
    // folder lacks is refused as a bad option is: by the program that runs in the folder, against
    // its own actions, or where none runs, by this start before anything is created there.
    QString refusal = WorkingFolderRefusal(ChosenFolder(options));
    if (refusal.isEmpty() &&
        !SingleInstance::FindRunning(QFileInfo(ChosenFolder(options)).absoluteFilePath())) {
        refusal = UnknownActionRefusal(options.request.actionName, ChosenFolder(options));
    }
    if (!refusal.isEmpty()) {
        TellWhyTheStartEnds(refusal);
        return ExitStatus::BadOption;
    }
    // The working folder is read once: later changes of the current directory don't matter.
    const std::optional<QString> workingFolder = EnterWorkingFolder(options);
    if (!workingFolder) {
        return ExitStatus::NoAnswer;
    }
    // A folder made just now, or the one entered, may not be the one looked at before.
    if (const QString entered = WorkingFolderRefusal(*workingFolder); !entered.isEmpty()) {
        TellWhyTheStartEnds(entered);
        return ExitStatus::BadOption;
    }
    SingleInstance instance(*workingFolder, PrivateRuntimeFolder());
    std::optional<QByteArray> handedOver;
    if (!instance.claim()) {
        // The program that runs in this folder takes the request instead; one without a window
        // hands its run over, and this start goes on with it once that one has let go.
        LaterStartRequest::Answer answer =
            instance.handToFirst(EncodeHandedOptions(options), m_startedAt, true);
        if (answer.exitStatus == ExitStatus::HandedOver) {
            if (ClaimOnceLetGo(instance)) {
                handedOver = HandedOverRun(answer);
            } else {
                answer = instance.handToFirst(EncodeHandedOptions(options), m_startedAt);
            }
        }
        if (!handedOver) {
            if (answer.exitStatus == ExitStatus::NoAnswer) {
                TellWhyTheStartEnds(
                    QStringLiteral("The Vantorel that runs in this folder did not answer in "
                                   "time; this start's options were not taken."));
            } else if (answer.exitStatus != ExitStatus::Done) {
                TellWhyTheStartEnds(answer.text);
            } else if (!answer.text.isEmpty()) {
                // Which day --at 23:30 chose, say.
                std::fputs(qPrintable(answer.text + u'\n'), stdout);
            }
            return answer.exitStatus;
        }
    }
    DesktopPlatform platform;
    Program program(platform, *workingFolder);
    // Everything that can end the program or ask something of it is tied before start-up reads
    // its files: a message box there runs an event loop in which both may arrive.
    connect(&program.dialog, &QDialog::finished, this, &QCoreApplication::quit);
    connect(&instance, &SingleInstance::laterStartArrived, &program, &Program::takeLaterStart);
    // The session's end or a signal waits for no box.
    connect(&program.session, &Session::closingFailed, &program, [&program](const QString &lines) {
        if (!program.endsUnattended()) {
            ShowWhenStartedFromAMenu(lines);
        }
    });
#ifndef Q_OS_WIN
    connect(&terminationSignals, &TerminationSignals::received, &program, &Program::end);
    platform.setEndRequestCheck([&terminationSignals] { return terminationSignals.pending(); });
#elif QT_CONFIG(sessionmanager)
    // Windows ends its session by asking programs to save their data: the closing steps.
    connect(this, &QGuiApplication::commitDataRequest, &program, &Program::end);
#endif
    program.takeOwnRequest(options.request, m_startedAt);
    if (!program.initialise()) {
        return 0;
    }
    if (handedOver) {
        program.session.takeOver(*handedOver);
    }
#ifndef Q_OS_WIN
    // Should the display go away, a program without a window goes on with the armed action.
    const DisplayLoss displayLoss(program.session, *workingFolder);
#endif
    // Start-up's boxes stand alone: a box that names the window as its parent would make the
    // window before its first showing, which places it at the position the settings keep.
    platform.setMessageBoxParent(&program.dialog);
    program.show();
    return exec();
}
