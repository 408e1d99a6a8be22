// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/SessionHarness.h"
#include "support/SystemForms.h"
#include "support/TestMain.h"

#include <QObject>
#include <QTest>

// The record of executed actions: the start, what was armed, stopped and run, and the lines
// that closing adds, as the export files hold it.
class TestRecord : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void closingWithoutStartWritesThreeLines();
    void startResetAndCloseAreRecorded();
    void closingWhileArmedRecordsTheActionAsNotRun();
    void actionRunsAfterItsRecordIsWritten();
};

using namespace Qt::Literals::StringLiterals;

void TestRecord::closingWithoutStartWritesThreeLines() {
    // NotStarted leaves the start to the test, so the clock can be set first and the start's own
    // line carries a known time.
    SessionHarness harness{SessionHarness::NotStarted{}};
    harness.platform.now = {2024, 3, 5, 14, 0, 0};
    harness.start();
    harness.platform.now = {2024, 3, 5, 15, 31, 10};
    QVERIFY(harness.close());

    const QMap<QString, QString> files = harness.exportFiles();
    // The file is named after the moment of closing, 15:31:10, not after the start at 14:00:00.
    QCOMPARE(files.keys(), QStringList{"2024-03-05_15.31.10 ExecutedActions.txt"});
    QCOMPARE(files.first(),
             "2024-03-05_14.00.00: Start of the Vantorel application.\n"
             "2024-03-05_15.31.10: No action was started while the Vantorel was running.\n"
             "2024-03-05_15.31.10: Manual termination of the Vantorel application.\n");
}

void TestRecord::startResetAndCloseAreRecorded() {
    SessionHarness harness{SessionHarness::NotStarted{}};
    harness.platform.now = {2024, 3, 5, 14, 0, 0};
    harness.start();
    harness.platform.now = {2024, 3, 5, 14, 0, 41};
    // Entering the fields only fills in the time. The record gets its two lines from start(),
    // which is why both carry 14.00.41, the clock at that call.
    EnterFields(*harness.session, {"2024", "03", "05", "15", "30", "00"});
    harness.session->setActionText(QStringLiteral("Reboot"));
    harness.session->start();
    harness.platform.now = {2024, 3, 5, 14, 5, 0};
    // The fake platform answers the question that reset() asks while an action is armed. The yes
    // has to be set before the call.
    harness.platform.answerYes = true;
    harness.session->reset();
    harness.platform.now = {2024, 3, 5, 14, 6, 0};
    QVERIFY(harness.close());

    // An action was started, so the line saying that none was is absent, although the action never
    // ran. The space after 15:30:00 belongs to the expected text.
    QCOMPARE(harness.exportFiles().value("2024-03-05_14.06.00 ExecutedActions.txt"),
             "2024-03-05_14.00.00: Start of the Vantorel application.\n"
             "2024-03-05_14.00.41: Selected Action: Reboot\n"
             "2024-03-05_14.00.41: User Input Action Time: 2024-03-05 15:30:00 \n"
             "2024-03-05_14.05.00: Reboot was stopped.\n"
             "2024-03-05_14.06.00: Manual termination of the Vantorel application.\n");
}

// Closing ends the countdown unrun: the record says which action did not run.
void TestRecord::closingWhileArmedRecordsTheActionAsNotRun() {
    SessionHarness harness{SessionHarness::NotStarted{}};
    harness.platform.now = {2024, 3, 5, 14, 0, 0};
    harness.start();
    EnterFields(*harness.session, {"2024", "03", "05", "15", "30", "00"});
    harness.session->setActionText(QStringLiteral("Reboot"));
    harness.session->start();
    harness.platform.now = {2024, 3, 5, 14, 6, 0};
    // Closing while an action is armed asks first, and only a yes lets close() go through.
    harness.platform.answerYes = true;
    QVERIFY(harness.close());

    QCOMPARE(harness.exportFiles().value("2024-03-05_14.06.00 ExecutedActions.txt"),
             "2024-03-05_14.00.00: Start of the Vantorel application.\n"
             "2024-03-05_14.00.00: Selected Action: Reboot\n"
             "2024-03-05_14.00.00: User Input Action Time: 2024-03-05 15:30:00 \n"
             "2024-03-05_14.06.00: Reboot, due on 2024-03-05 at 15:30:00, did not run: Vantorel "
             "was closed before.\n"
             "2024-03-05_14.06.00: Manual termination of the Vantorel application.\n");
}

void TestRecord::actionRunsAfterItsRecordIsWritten() {
    SessionHarness harness{SessionHarness::NotStarted{}};
    harness.platform.now = {2024, 3, 5, 15, 29, 59};
    harness.start();
    QMap<QString, QString> filesWhileRunning;
    // The callback is called while the command runs and keeps a copy of the export files as they
    // are at that moment. A command such as a reboot may leave no later chance to write them, so
    // the record must already be complete.
    harness.platform.whileCommandRuns = [&](const QString &) {
        filesWhileRunning = harness.exportFiles();
    };
    // One second after 15:29:59 is 15:30:00, the time expected in the line of the executed action.
    harness.armInSeconds(1, QStringLiteral("Reboot"));
    harness.runSeconds(1);

    QCOMPARE(harness.platform.commands, QStringList{RebootCommandLine});
    QCOMPARE(harness.lastInfoLine(), QString::fromUtf8("Execute() - Gewählte Aktion: Reboot"));
    QCOMPARE(harness.platform.pauses, QList<int>{200});
    QCOMPARE(filesWhileRunning.size(), 1);
    // The executed action must be the last line of the copy: nothing about the command's result
    // can be known yet.
    QVERIFY(filesWhileRunning.first().endsWith("2024-03-05_15.30.00: Executed Action: "_L1 +
                                               RebootCommandLine + u'\n'));

    // 70 seconds after 15:30:00 is 15:31:10. The command is reported as ended only then, so its
    // exit status gets that time and not the time of its start.
    harness.platform.advanceClock(70);
    harness.platform.endCommands();
    QVERIFY(harness.close());
    const QMap<QString, QString> files = harness.exportFiles();
    // Closing writes a second file and leaves the first one in place. QMap sorts by key and the
    // names begin with the time, so last() is the file of the closing. It repeats the whole
    // earlier record and adds two lines.
    QCOMPARE(files.size(), 2);
    QCOMPARE(files.last(), filesWhileRunning.first() +
                               "2024-03-05_15.31.10: The executed command ended with the exit "
                               "status 0.\n"
                               "2024-03-05_15.31.10: Manual termination of the Vantorel "
                               "application.\n");
}

VANTOREL_TEST_CLASS(TestRecord)

#include "tst_Record.moc"
