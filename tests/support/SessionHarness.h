// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "session/Session.h"
#include "support/FakePlatform.h"
#include "support/SessionInput.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include <memory>

// The session alone, without a window, in a fresh temporary working folder with the fake
// outside world. Its timer is stopped: tests fire ticks by hand.
class SessionHarness {
public:
    QTemporaryDir folder;
    FakePlatform platform;
    std::unique_ptr<Session> session;
    QStringList infoLines;

    // Settings lines written before the start, such as "WarningTime = 30".
    explicit SessionHarness(const QByteArray &settings = {}) {
        if (!settings.isEmpty()) {
            QDir(folder.path()).mkdir(QStringLiteral("_Settings"));
            QFile file(folder.filePath(QStringLiteral("_Settings/Settings.txt")));
            if (file.open(QIODevice::WriteOnly)) {
                file.write("Language = English\n" + settings);
            }
        }
        session = std::make_unique<Session>(platform, folder.path());
        QObject::connect(
            session.get(), &Session::infoLineAdded, session.get(),
            [this](const QString &line) { infoLines.append(WithoutLineNumber(line)); });
        session->initialise();
        session->tickTimer()->stop();
        session->firstShown();
    }

    // Arms the action for an event the given seconds after the fake clock.
    void armInSeconds(qint64 seconds, const QString &action = QStringLiteral("Shutdown")) {
        ArmAt(*session, platform.after(seconds), action);
    }

    // Fires the ticks of the given seconds, the fake clock moving one second with every fourth.
    void runSeconds(int seconds) { TickSeconds(*session, platform, seconds); }

    QStringList fields() const { return FieldList(session->fields()); }

    QString lastInfoLine() const { return infoLines.isEmpty() ? QString() : infoLines.last(); }
};
