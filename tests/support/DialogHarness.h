// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FakePlatform.h"
#include "SessionInput.h"
#include "app/Program.h"

#include <QDir>
#include <QListWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

// The choice of what Start arms for, as a column of the dialog tests' tables.
Q_DECLARE_METATYPE(ArmingChoice)

// The program with its real window and tray icon, tied as the program ties them, in a fresh
// temporary working folder, with the fake outside world, whose timers fire only as a test lets
// time pass.
class DialogHarness {
public:
    QTemporaryDir folder;
    // The temporary folder, or a folder below it that a test chooses before creating the window.
    QString workingFolder = folder.path();
    FakePlatform platform;
    std::unique_ptr<Program> program;
    // Parts of the program, while it exists.
    Session *session = nullptr;
    CVantorelDlg *dialog = nullptr;

    QString path(const QString &relative) const { return QDir(workingFolder).filePath(relative); }

    // Builds the program and runs its start-up, without showing the window.
    CVantorelDlg &create() {
        program = std::make_unique<Program>(platform, workingFolder);
        session = &program->session;
        dialog = &program->dialog;
        program->initialise();
        return *dialog;
    }

    // Builds the program and shows the window, active, with its first exposure done.
    CVantorelDlg &start() {
        create();
        program->show();
        dialog->activateWindow();
        [[maybe_unused]] const bool active = QTest::qWaitForWindowActive(dialog);
        return *dialog;
    }

    // The program goes, as at the end of a run; a test may create it again in the same folder.
    void discard() {
        program.reset();
        session = nullptr;
        dialog = nullptr;
    }

    TrayIcon &tray() const { return program->tray; }

    template <typename Widget> Widget *child(const char *objectName) const {
        auto *widget = dialog->findChild<Widget *>(QString::fromLatin1(objectName));
        Q_ASSERT(widget);
        return widget;
    }

    QStringList infoLines() const {
        const QListWidget *list = child<QListWidget>("infoList");
        QStringList lines;
        for (int row = 0; row < list->count(); ++row) {
            lines.append(list->item(row)->text());
        }
        return lines;
    }

    // The information lines without their numbers.
    QStringList infoTexts() const {
        QStringList texts;
        for (const QString &line : infoLines()) {
            texts.append(WithoutLineNumber(line));
        }
        return texts;
    }

    QString lastInfoText() const {
        const QStringList texts = infoTexts();
        return texts.isEmpty() ? QString() : texts.last();
    }

    // Lets the ticks of 250 ms pass for the program's timers, the clock standing still.
    void ticks(int count) { PassTicks(platform, count); }

    // Fires the ticks of the given seconds, the fake clock moving one second with every fourth.
    void runSeconds(int seconds) { TickSeconds(*session, platform, seconds); }

    void writeFile(const QString &relative, const QByteArray &bytes) const {
        QFile file(path(relative));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};
