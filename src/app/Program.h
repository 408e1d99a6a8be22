// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialog/CVantorelDlg.h"
#include "session/Session.h"
#include "ui/QtTranslation.h"
#include "ui/TrayIcon.h"

#include <QObject>
#include <QPointer>

#include <optional>
#include <vector>

class Platform;
class PendingLaterStart;

// One run of the program: the session, and its views, the window and the tray icon, tied
// together before anything can happen, so that no signal, request or ending is missed while
// start-up reads its files and asks in message boxes.
class Program final : public QObject {
    Q_OBJECT
public:
    Program(Platform &platform, const QString &workingFolder);

    // Start-up up to the window: the session reads its folders and files, which may ask in
    // message boxes, and the window is prepared. False when the program was ended meanwhile.
    bool initialise();
    // The window shows, and the requests that waited are done: this start's own first, then
    // the later starts' in the order they came.
    void show();
    // Ends the program by the close box's steps, without asking: for termination signals and
    // the end of the desktop session. During start-up the files are read first, so that closing
    // writes what they hold; a message box still open closes at once.
    void end();
    // What this start's own command line asks; --in counts from the moment given (milliseconds
    // since the epoch), whenever start-up is through.
    void takeOwnRequest(const StartRequest &request, qint64 issuedAt);
    // A later start in the same folder: once start-up is through, the session does what it asks
    // (the window comes back for it) and it is answered with the outcome. One whose start has
    // stopped waiting meanwhile is never done.
    void takeLaterStart(PendingLaterStart *laterStart);
    // Whether the program ends by end(), with nobody there to answer a box.
    bool endsUnattended() const { return m_endsUnattended; }

    Session session;
    CVantorelDlg dialog;
    TrayIcon tray;
    QtTranslation qtTranslation;

private:
    void serve(PendingLaterStart *laterStart);

    bool m_initialising = false;
    bool m_endWanted = false;
    bool m_shown = false;
    bool m_endsUnattended = false;
    struct OwnRequest {
        StartRequest request;
        qint64 issuedAt = 0;
    };
    std::optional<OwnRequest> m_ownRequest;
    std::vector<QPointer<PendingLaterStart>> m_waitingLaterStarts;
};
