// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "session/Session.h"
#include "support/FakePlatform.h"
#include "support/SessionInput.h"
#include "support/SystemForms.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QPoint>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

// The session alone, without a window, in a fresh temporary working folder with the fake
// outside world, whose timers fire only as a test lets time pass.
class SessionHarness {
public:
    QTemporaryDir folder;
    // The temporary folder, or a folder below it that a test chooses before the start.
    QString workingFolder = folder.path();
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
        start();
    }

    // No session yet: the test sets the clock or fills the working folder, then starts it.
    struct NotStarted {};
    explicit SessionHarness(NotStarted) {}

    // Start-up, and the first showing of the window that follows it.
    void start() {
        session = std::make_unique<Session>(platform, workingFolder);
        QObject::connect(
            session.get(), &Session::infoLineAdded, session.get(),
            [this](const QString &line) { infoLines.append(WithoutLineNumber(line)); });
        session->initialise();
        session->firstShown();
    }

    QString path(const QString &relative) const { return QDir(workingFolder).filePath(relative); }

    // Writes the file below the working folder, with any folder it lies in.
    void writeFile(const QString &relative, const QByteArray &bytes) const {
        QVERIFY(QDir().mkpath(QFileInfo(path(relative)).path()));
        QFile file(path(relative));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    // Types the time the given seconds after the fake clock into the fields.
    void enterEventIn(qint64 seconds) {
        EnterFields(*session, FieldList(FieldTextsOf(platform.after(seconds))));
    }

    // Arms the action for an event the given seconds after the fake clock.
    void armInSeconds(qint64 seconds, const QString &action = QStringLiteral("Shutdown")) {
        ArmAt(*session, platform.after(seconds), action);
    }

    // The window's close box: while an action is armed the user is asked first, and only an
    // agreed end takes the closing steps. Returns whether it closed.
    bool close(QPoint framePosition = {}) {
        if (!session->mayEnd()) {
            return false;
        }
        session->closingSteps(framePosition);
        return true;
    }

    // Lets the ticks of 250 ms pass for the program's timers, the clock standing still.
    void ticks(int count) { PassTicks(platform, count); }

    // Fires the ticks of the given seconds, the fake clock moving one second with every fourth.
    void runSeconds(int seconds) { TickSeconds(*session, platform, seconds); }

    QStringList fields() const { return FieldList(session->fields()); }

    QString lastInfoLine() const { return infoLines.isEmpty() ? QString() : infoLines.last(); }

    // The text of each export file in the working folder, by name.
    QMap<QString, QString> exportFiles() const {
        QMap<QString, QString> files;
        const QString exports = path(QStringLiteral("_Exports"));
        for (const QString &name : FolderEntries(exports)) {
            files.insert(name, WrittenText(ReadWholeFile(QDir(exports).filePath(name))));
        }
        return files;
    }
};
