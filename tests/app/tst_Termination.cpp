// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramRun.h"
#include "app/TerminationSignals.h"
#include "support/DialogInput.h"
#include "support/TestMain.h"

#include <QObject>

class TestTermination : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void signalRunsTheClosingSteps_data();
    void signalRunsTheClosingSteps();
    void signalNeverRunsTheArmedAction();
    void signalInThePauseBeforeTheCommandStopsIt();
};

void TestTermination::signalRunsTheClosingSteps_data() {
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<bool>("startUpBox");
    QTest::newRow("SIGTERM") << SIGTERM << false;
    QTest::newRow("SIGINT") << SIGINT << false;
    QTest::newRow("SIGHUP") << SIGHUP << false;
    // A box at start-up (the commands file cannot be read) waits for an answer that never
    // comes offscreen.
    QTest::newRow("SIGTERM during a start-up box") << SIGTERM << true;
}

// The session ending or Ctrl+C: the settings and an export file are written as at closing.
void TestTermination::signalRunsTheClosingSteps() {
    QFETCH(int, signalNumber);
    QFETCH(bool, startUpBox);

    ProgramRun run;
    if (startUpBox) {
        const QString commandsFile =
            run.workingFolder.filePath(QStringLiteral("_Commands/Commands.txt"));
        QVERIFY(QFile::remove(commandsFile) && QDir().mkdir(commandsFile));
    }
    QProcess *program = run.start();
    QVERIFY(run.waitUntilListening());
    QFile::remove(run.workingFolder.filePath(QStringLiteral("_Settings/Settings.txt")));
    ::kill(pid_t(program->processId()), signalNumber);
    QVERIFY(program->waitForFinished(20000));

    QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program->exitCode(), 0);
    const QStringList exports = run.exportFiles();
    QCOMPARE(exports.size(), 1);
    QVERIFY(run.exportText(exports.first())
                .endsWith(QStringLiteral(": Manual termination of the Vantorel application.\n")));
    QVERIFY(
        QFileInfo::exists(run.workingFolder.filePath(QStringLiteral("_Settings/Settings.txt"))));
}

void TestTermination::signalNeverRunsTheArmedAction() {
    DialogHarness harness;
    harness.start();
    const TerminationSignals terminationSignals;
    QObject::connect(&terminationSignals, &TerminationSignals::received, harness.program.get(),
                     &Program::end);
    DialogInput::SetFields(harness, {"2023", "09", "27", "09", "10", "04"});
    DialogInput::Click(harness, "startButton");
    QVERIFY(harness.session->countdown().running);

    ::raise(SIGTERM);
    QTRY_VERIFY(!harness.dialog->isVisible());
    harness.platform.advanceClock(10);
    harness.ticks(40);
    QVERIFY(harness.platform.commands.isEmpty());
    QVERIFY(!QDir(harness.path(QStringLiteral("_Exports"))).isEmpty());
}

// The second before the command blocks the program: a signal then is heard only after it, and
// must still come before the command.
void TestTermination::signalInThePauseBeforeTheCommandStopsIt() {
    DialogHarness harness;
    harness.start();
    const TerminationSignals terminationSignals;
    QObject::connect(&terminationSignals, &TerminationSignals::received, harness.program.get(),
                     &Program::end);
    harness.platform.endRequestCheck = [&terminationSignals] {
        return terminationSignals.pending();
    };
    harness.platform.duringPause = [](int milliseconds) {
        if (milliseconds == 1000) {
            ::raise(SIGTERM);
        }
    };
    DialogInput::SetFields(harness, {"2023", "09", "27", "09", "10", "04"});
    DialogInput::Click(harness, "startButton");
    harness.platform.advanceClock(1);
    harness.ticks(4);
    QVERIFY(!harness.session->countdown().running);
    QVERIFY(harness.platform.commands.isEmpty());
    QTRY_VERIFY(!harness.dialog->isVisible());
    const QStringList exports = FolderEntries(harness.path(QStringLiteral("_Exports")));
    QCOMPARE(exports.size(), 1);
    const QString record = QString::fromUtf8(
        ReadWholeFile(harness.path(QStringLiteral("_Exports/") + exports.first())));
    QVERIFY2(record.contains(QStringLiteral("Shutdown, due on 2023-09-27 at 09:10:04, did not run: "
                                            "Vantorel was closed before.")),
             qPrintable(record));
    QVERIFY(!record.contains(QStringLiteral("Executed Action: ")));
}

VANTOREL_TEST_CLASS(TestTermination)

#include "tst_Termination.moc"
