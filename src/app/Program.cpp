// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Program.h"

#include "app/RequestAnswers.h"
#include "handover/PendingLaterStart.h"

#include <QCoreApplication>

#include <utility>

Program::Program(Platform &platform, const QString &workingFolder)
    : session(platform, workingFolder), dialog(session), tray(session), qtTranslation(session) {
    connect(&dialog, &CVantorelDlg::awayChanged, &tray, &TrayIcon::setWindowAway);
    connect(&dialog, &CVantorelDlg::awayChanged, &session, &Session::setWindowAway);
    connect(&tray, &TrayIcon::windowWanted, &dialog, &CVantorelDlg::comeToFront);
    // Quit asks first while an action is armed, as the close box does.
    connect(&tray, &TrayIcon::quitWanted, &dialog, &QWidget::close);
    connect(&session, &Session::windowWanted, &dialog, &CVantorelDlg::comeToFront);
}

bool Program::initialise() {
    m_initialising = true;
    session.initialise();
    m_initialising = false;
    if (m_endWanted) {
        dialog.endWithoutAsking();
        return false;
    }
    dialog.OnInitDialog();
    return true;
}

void Program::show() {
    dialog.show();
    m_shown = true;
    if (const std::optional<OwnRequest> own = std::exchange(m_ownRequest, std::nullopt)) {
        session.applyRequest(CountedFrom(own->request, own->issuedAt));
    }
    for (const QPointer<PendingLaterStart> &laterStart : std::exchange(m_waitingLaterStarts, {})) {
        serve(laterStart);
    }
}

void Program::end() {
    m_endsUnattended = true;
    if (!m_initialising) {
        dialog.endWithoutAsking();
        return;
    }
    m_endWanted = true;
    // Every event loop returns, a message box's among them, and none waits from now on.
    QCoreApplication::exit(0);
}

void Program::takeOwnRequest(const StartRequest &request, qint64 issuedAt) {
    m_ownRequest = OwnRequest{request, issuedAt};
}

void Program::takeLaterStart(PendingLaterStart *laterStart) {
    // During start-up the session cannot take requests and the window is not ready to come.
    if (!m_shown) {
        m_waitingLaterStarts.emplace_back(laterStart);
        return;
    }
    serve(laterStart);
}

void Program::serve(PendingLaterStart *laterStart) {
    // Gone with its connection, or too late to answer: its start has told the user it failed.
    if (!laterStart || !laterStart->begin()) {
        return;
    }
    AnswerLaterStart(session, *laterStart, [this] { dialog.comeToFront(); });
}
