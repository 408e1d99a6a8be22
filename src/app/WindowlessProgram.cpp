// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/WindowlessProgram.h"

#include "app/CVantorelApp.h"
#include "app/CommandLine.h"
#include "app/HandedOptions.h"
#include "app/RequestAnswers.h"
#include "app/TerminationSignals.h"
#include "app/WorkingFolder.h"
#include "handover/ExitStatus.h"
#include "handover/HandOver.h"
#include "handover/PendingLaterStart.h"
#include "handover/RuntimeFolder.h"
#include "handover/SingleInstance.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>

#include <QScopeGuard>

#include <cerrno>
#include <csignal>
#include <unistd.h>

namespace {

// How the user stops what was armed, with the folder named as the start named it.
QString StopCommand(const CommandLineOptions &options, const QString &workingFolder) {
    switch (options.folderChoice) {
    case FolderChoice::CurrentDirectory:
        break;
    case FolderChoice::UserData:
        return QStringLiteral("vantorel --user-folder --cancel");
    case FolderChoice::Given: {
        QString folder = QDir::toNativeSeparators(workingFolder);
        folder.replace(u'\'', QStringLiteral("'\\''"));
        return QStringLiteral("vantorel --folder '%1' --cancel").arg(folder);
    }
    }
    return QStringLiteral("vantorel --cancel");
}

// The start that waits for the report may be gone, its terminal closed: a write into the pipe
// must not end this program then.
void Report(int descriptor, const LaterStartRequest::Answer &answer) {
    struct sigaction ignored {};
    ignored.sa_handler = SIG_IGN;
    struct sigaction before {};
    ::sigaction(SIGPIPE, &ignored, &before);
    const auto restoring = qScopeGuard([&before] { ::sigaction(SIGPIPE, &before, nullptr); });
    DetachedStart::WriteAll(descriptor, LaterStartRequest::Encode(answer));
    ::close(descriptor);
}

QByteArray ReadToTheEnd(int descriptor) {
    QByteArray bytes;
    char chunk[4096];
    for (;;) {
        const ssize_t count = ::read(descriptor, chunk, sizeof chunk);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            break;
        }
        bytes.append(chunk, count);
    }
    ::close(descriptor);
    return bytes;
}

} // namespace

void WindowlessPlatform::showMessageBox(const QString &text, BoxIcon) {
    qWarning().noquote() << QStringLiteral("vantorel: ") + text;
}

bool WindowlessPlatform::askYesNo(const QString &) {
    return false;
}

WindowlessProgram::WindowlessProgram(const QString &workingFolder)
    : m_session(m_platform, workingFolder) {
    // No window shows the value display.
    m_session.setWindowAway(true);
    // Nobody may be there to see it: the record keeps it.
    connect(&m_session, &Session::warningWithoutNotification, this,
            [this](const QString &, const QString &body) { m_session.recordLine(body); });
    // Looked at once the step that changed something is through, and its lines are recorded.
    connect(&m_session, &Session::countdownChanged, this, &WindowlessProgram::endWhenIdle,
            Qt::QueuedConnection);
    connect(&m_session, &Session::outcomeReported, this, &WindowlessProgram::endWhenIdle,
            Qt::QueuedConnection);
}

void WindowlessProgram::initialise() {
    m_session.initialise();
    m_session.firstShown();
}

LaterStartRequest::Answer WindowlessProgram::arm(const StartRequest &request, qint64 issuedAt,
                                                 const QString &stopCommand) {
    const LaterStartRequest::Answer answer =
        AnswerOf(m_session.applyRequest(CountedFrom(request, issuedAt)));
    if (answer.exitStatus != ExitStatus::Done) {
        return answer;
    }
    if (m_session.armedAction().waitingForProgram()) {
        return {ExitStatus::Done, m_session.texts()
                                      .message(Msg::ProgramWaitsWithoutWindow)
                                      .arg(m_session.countdown().selectedActionName,
                                           m_session.armedAction().programText(), stopCommand)};
    }
    return {ExitStatus::Done, m_session.armedText(Msg::RunsWithoutWindow, stopCommand)};
}

bool WindowlessProgram::goOn(const QByteArray &handedOver) {
    if (!m_session.takeOver(handedOver) || !m_session.countdown().running) {
        return false;
    }
    const QString line = m_session.armedText(Msg::DisplayGone);
    m_session.reportOutcome(line);
    m_session.recordLine(line);
    return true;
}

void WindowlessProgram::takeLaterStart(PendingLaterStart *laterStart) {
    if (m_ended || !laterStart->begin()) {
        return;
    }
    // The run goes to the window as it stands; this program ends without its closing steps,
    // which the window runs once it closes.
    if (laterStart->request().showsWindow) {
        const LaterStartRequest::Answer handOver = HandOverAnswer(m_session.handOverState());
        if (LaterStartRequest::Encode(handOver).size() <= LaterStartRequest::MaxBytes) {
            laterStart->answer(handOver);
            m_ended = true;
            QCoreApplication::quit();
            return;
        }
    }
    AnswerLaterStart(m_session, *laterStart);
}

void WindowlessProgram::end() {
    if (m_ended) {
        return;
    }
    m_ended = true;
    // No window moved: the settings keep the window's place as they had it.
    m_session.closingSteps(m_session.settings().startPosition);
    QCoreApplication::quit();
}

void WindowlessProgram::endWhenIdle() {
    if (!m_ended && !m_session.countdown().running && !m_session.commandRunning()) {
        end();
    }
}

int RunWindowless(const DetachedStart::Order &order, int &argc, char **argv) {
    QCoreApplication app(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("vantorel"));
    const TerminationSignals terminationSignals;
    const bool arming = order.job == DetachedStart::Job::Arm;
    const auto fail = [&order, arming](int exitStatus, const QString &why) {
        if (arming) {
            Report(order.descriptor, {exitStatus, why});
        } else {
            ::close(order.descriptor);
        }
        return exitStatus;
    };
    const ParsedCommandLine commandLine = ParseCommandLine(QCoreApplication::arguments());
    if (commandLine.outcome != ParsedCommandLine::Outcome::Run) {
        return fail(ExitStatus::BadOption, commandLine.error);
    }
    const std::optional<QString> workingFolder = EnterWorkingFolder(commandLine.options);
    if (!workingFolder) {
        return fail(ExitStatus::NoAnswer,
                    QStringLiteral("the working folder \"%1\" cannot be created or entered.")
                        .arg(ChosenFolder(commandLine.options)));
    }
    SingleInstance instance(*workingFolder, PrivateRuntimeFolder());
    // A window whose display went away still holds the folder until its process has ended.
    if (!(arming ? instance.claim() : ClaimOnceLetGo(instance))) {
        if (!arming) {
            return fail(ExitStatus::NoAnswer, QString());
        }
        // Another start was quicker: its program takes the request, as from any later start.
        Report(order.descriptor,
               instance.handToFirst(EncodeHandedOptions(commandLine.options), order.issuedAt));
        return ExitStatus::Done;
    }
    WindowlessProgram program(*workingFolder);
    QObject::connect(&instance, &SingleInstance::laterStartArrived, &program,
                     &WindowlessProgram::takeLaterStart);
    QObject::connect(&terminationSignals, &TerminationSignals::received, &program,
                     &WindowlessProgram::end);
    program.initialise();
    if (arming) {
        const LaterStartRequest::Answer answer =
            program.arm(commandLine.options.request, order.issuedAt,
                        StopCommand(commandLine.options, *workingFolder));
        Report(order.descriptor, answer);
        if (answer.exitStatus != ExitStatus::Done) {
            program.end();
            return 0;
        }
    } else if (!program.goOn(ReadToTheEnd(order.descriptor))) {
        program.end();
        return 0;
    }
    return QCoreApplication::exec();
}
