// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/DisplayLoss.h"

#include "app/DetachedStart.h"
#include "session/Session.h"

#include <QCoreApplication>
#include <QFile>

#include <csignal>
#include <cstdlib>
#include <mutex>
#include <unistd.h>
#include <utility>

namespace {

// What the exit hands over. An exit handler reaches no object, so this is file-wide; it is kept
// up to date while the program runs, since at exit nothing may be asked of the session.
struct Succession {
    std::mutex guard;
    QByteArray programFile;
    QList<QByteArray> arguments;
    QByteArray run; // empty: nothing to hand over
    QtMessageHandler previousHandler = nullptr;
};

Succession &TheSuccession() {
    static Succession succession;
    return succession;
}

void HandOver() {
    Succession &succession = TheSuccession();
    // Two threads may say at once that the compositor is gone; the second ends the process only
    // once the first has handed the run over.
    const std::lock_guard<std::mutex> held(succession.guard);
    if (succession.run.isEmpty()) {
        return;
    }
    const QByteArray run = std::exchange(succession.run, QByteArray());
    const int pipe = DetachedStart::Start(succession.programFile, succession.arguments,
                                          DetachedStart::Job::GoOn, 0);
    if (pipe < 0) {
        return;
    }
    // A successor that ended at once must not end this process by its own signal.
    ::signal(SIGPIPE, SIG_IGN);
    DetachedStart::WriteAll(pipe, run);
    ::close(pipe);
}

// Qt leaves a compositor that went away through _exit() or abort(), which run none: what it says
// just before is the last moment.
void WatchForTheCompositorsEnd(QtMsgType type, const QMessageLogContext &context,
                               const QString &message) {
    if ((type == QtWarningMsg || type == QtFatalMsg) &&
        message.startsWith(u"The Wayland connection")) {
        HandOver();
    }
    TheSuccession().previousHandler(type, context, message);
}

} // namespace

DisplayLoss::DisplayLoss(Session &session, const QString &workingFolder) : m_session(session) {
    {
        Succession &succession = TheSuccession();
        const std::lock_guard<std::mutex> held(succession.guard);
        succession.programFile = QFile::encodeName(QCoreApplication::applicationFilePath());
        succession.arguments = {succession.programFile, QByteArrayLiteral("--folder"),
                                QFile::encodeName(workingFolder)};
        succession.previousHandler = qInstallMessageHandler(WatchForTheCompositorsEnd);
    }
    // Qt leaves an X server that went away through exit(), which runs the exit handlers.
    static const bool registered = std::atexit(HandOver) == 0;
    Q_UNUSED(registered);
    // Once the step that changed something is through, and its lines are in the record.
    connect(&session, &Session::countdownChanged, this, &DisplayLoss::keepUp, Qt::QueuedConnection);
    connect(&session, &Session::outcomeReported, this, &DisplayLoss::keepUp, Qt::QueuedConnection);
    keepUp();
}

DisplayLoss::~DisplayLoss() {
    Succession &succession = TheSuccession();
    const std::lock_guard<std::mutex> held(succession.guard);
    succession.run.clear();
    qInstallMessageHandler(succession.previousHandler);
}

void DisplayLoss::keepUp() {
    // A log-off has no session left to end once its display is gone.
    const bool handedOn =
        m_session.countdown().running && !m_session.armedActionEndsTheDesktopSession();
    QByteArray run = handedOn ? m_session.handOverState() : QByteArray();
    Succession &succession = TheSuccession();
    const std::lock_guard<std::mutex> held(succession.guard);
    succession.run = std::move(run);
}
