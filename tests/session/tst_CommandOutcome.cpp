// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/SessionHarness.h"
#include "support/SystemForms.h"
#include "support/TestMain.h"

#include <QObject>
#include <QTest>

// Follows a command from the moment its action is due to the line that tells how it ended. The
// tests arm an event one second ahead and let that second pass, which hands the command to the
// harness's platform. The platform holds a callback for it until the test ends the command with a
// chosen CommandOutcome, and the session turns that into a line for the list and the record.
// Closing the session is the other way to get a line: it reports what became of a command whose
// end has not been told yet.
class TestCommandOutcome : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void outcomeGoesIntoTheListAndTheRecord_data();
    void outcomeGoesIntoTheListAndTheRecord();
    void commandThatCouldNotStartIsRecordedSo();
    void closingLeavesARunningCommandRunning();
    void closingTellsACommandThatHasJustEnded();
    void commandsBesideEachOtherAreNamed();
};

using namespace Qt::Literals::StringLiterals;

Q_DECLARE_METATYPE(CommandOutcome)

void TestCommandOutcome::outcomeGoesIntoTheListAndTheRecord_data() {
    QTest::addColumn<CommandOutcome>("outcome");
    QTest::addColumn<QString>("line");

    QTest::newRow("success") << CommandOutcome{false, 0, QString()}
                             << "The executed command ended with the exit status 0.";
    // Error output is only worth a line when the command failed; with the exit status 0 it is left
    // out.
    QTest::newRow("success says nothing of its error output")
        << CommandOutcome{false, 0, QStringLiteral("a warning")}
        << "The executed command ended with the exit status 0.";
    QTest::newRow("failure with its first error line")
        << CommandOutcome{false, 3, QStringLiteral("sh: 1: frob: not found")}
        << "The executed command ended with the exit status 3. Its first error line: sh: 1: "
           "frob: not found";
    // The first member marks an end by a signal. The 9 beside it is then no exit status and does
    // not appear in the line.
    QTest::newRow("ended by a signal")
        << CommandOutcome{true, 9, QString()} << "The executed command was ended by a signal.";
}

void TestCommandOutcome::outcomeGoesIntoTheListAndTheRecord() {
    QFETCH(CommandOutcome, outcome);
    QFETCH(QString, line);

    SessionHarness harness;
    // One second is the nearest event that can be armed, since an event zero seconds away is
    // refused as past.
    harness.armInSeconds(1);
    harness.runSeconds(1);
    QCOMPARE(harness.platform.commands.size(), 1);
    harness.platform.endCommands(outcome);

    QCOMPARE(harness.lastInfoLine(), line);
    // The line must be the record's last entry. Only its end is compared, as other text may stand
    // before it.
    QVERIFY(harness.session->record().text().endsWith(line + u'\n'));
    // The next export file, at closing, holds the outcome.
    harness.session->closingSteps(QPoint());
    QVERIFY(harness.session->record().text().contains(line + u'\n'));
}

// No descriptor or process was left for the shell: the list and the export written before the
// command say at once that the action did not run.
void TestCommandOutcome::commandThatCouldNotStartIsRecordedSo() {
    SessionHarness harness;
    harness.armInSeconds(1);
    harness.runSeconds(1);
    QCOMPARE(harness.platform.commands.size(), 1);
    // The last member says that the command was not started. It has to win over the first one,
    // which alone would read as an end by a signal.
    harness.platform.endCommands(
        CommandOutcome{true, -1,
                       QStringLiteral("Resource error (fork failure): Too many open "
                                      "files"),
                       true});

    const QString line = u"The command was not started, so the action did not run: Resource error "
                         u"(fork failure): Too many open files"_s;
    QCOMPARE(harness.lastInfoLine(), line);
    const QMap<QString, QString> exports = harness.exportFiles();
    // The export was written before the command was tried, so the failure has to be added to that
    // same file; a second file would make the count 2.
    QCOMPARE(exports.size(), 1);
    QVERIFY(exports.first().endsWith(line + u'\n'));
    // The -1 stands for no real exit status and must not be reported as one.
    QVERIFY(!exports.first().contains(u"exit status"_s));
}

void TestCommandOutcome::closingLeavesARunningCommandRunning() {
    SessionHarness harness;
    harness.armInSeconds(1, QStringLiteral("Reboot"));
    harness.runSeconds(1);
    harness.session->closingSteps(QPoint());

    QVERIFY(harness.session->record().text().contains(
        ": The executed command was still running when Vantorel closed, and keeps running: " +
        RebootCommandLine + u'\n'));
    // Closing only reports the command. Its callback is still held by the platform, so nothing has
    // ended it.
    QCOMPARE(harness.platform.runningCommands.size(), 1);
}

// The command ended as the program closed, before its end was seen: the record says how it
// ended, not that it runs on.
void TestCommandOutcome::closingTellsACommandThatHasJustEnded() {
    SessionHarness harness;
    harness.armInSeconds(1, QStringLiteral("Reboot"));
    harness.runSeconds(1);
    // From here on the platform treats the command as ended, but the session has not been told. It
    // finds out only when closing asks what still runs.
    harness.platform.commandsEndedUnseen = true;
    harness.session->closingSteps(QPoint());

    const QString record = harness.session->record().text();
    QVERIFY(record.contains(": The executed command ended with the exit status 0.\n"));
    QVERIFY(!record.contains(u"runs on"_s));
}

// Two commands running at once: each outcome line says which command ended.
void TestCommandOutcome::commandsBesideEachOtherAreNamed() {
    SessionHarness harness;
    harness.armInSeconds(1);
    harness.runSeconds(1);
    // The first command has not been ended, so arming again puts a second one beside it.
    harness.armInSeconds(1);
    harness.runSeconds(1);
    QCOMPARE(harness.platform.runningCommands.size(), 2);

    for (int ended = 0; ended < 2; ++ended) {
        // Takes the older command first and uses the loop's number as its exit status. Both
        // command lines are the same, so the status 0 or 1 is what tells the two lines apart.
        harness.platform.runningCommands.takeFirst()(CommandOutcome{false, ended, QString()});
        // The second line names its command as well, although that one runs alone by then: having
        // overlapped with another is what counts.
        const QString line = ShutdownCommandLine +
                             u": The executed command ended with the exit status %1."_s.arg(ended);
        QCOMPARE(harness.lastInfoLine(), line);
        QVERIFY(harness.session->record().text().endsWith(line + u'\n'));
    }
}

VANTOREL_TEST_CLASS(TestCommandOutcome)

#include "tst_CommandOutcome.moc"
