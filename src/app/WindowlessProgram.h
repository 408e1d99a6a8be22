// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "app/DetachedStart.h"
#include "handover/LaterStartRequest.h"
#include "platform/DesktopPlatform.h"
#include "session/Session.h"

#include <QObject>

class PendingLaterStart;

// The real system without a display: no message box can show, and no question be answered.
class WindowlessPlatform final : public DesktopPlatform {
public:
    // What a box would say goes to the error output.
    void showMessageBox(const QString &text, BoxIcon icon) override;
    // Nobody answers: the default, No.
    bool askYesNo(const QString &text) override;
};

// The program of a folder without a window: the whole session, the warning as a notification
// (recorded, and told by --status, where none can show), requests of later starts, and an end,
// with the closing steps, once nothing is armed and the action's command has ended. A later
// start that can show the window gets the run handed over instead, and this program ends.
class WindowlessProgram final : public QObject {
    Q_OBJECT
public:
    explicit WindowlessProgram(const QString &workingFolder);

    // The session reads its folders and files.
    void initialise();
    // What this start's own command line asks, its --in counted from the moment given; once
    // armed, the answer says what and that the stop command stops it.
    LaterStartRequest::Answer arm(const StartRequest &request, qint64 issuedAt,
                                  const QString &stopCommand);
    // Goes on with the run of a window whose display went away; false when it holds none.
    bool goOn(const QByteArray &handedOver);
    void takeLaterStart(PendingLaterStart *laterStart);
    // The closing steps, and the end: for termination signals, and once nothing is left to do.
    void end();

private:
    void endWhenIdle();

    WindowlessPlatform m_platform;
    Session m_session;
    bool m_ended = false;
};

// Runs the windowless program the order asks for; returns its exit code.
int RunWindowless(const DetachedStart::Order &order, int &argc, char **argv);
