// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CountdownFixture.h"
#include "support/SystemForms.h"
#include "support/TestMain.h"

#include <QDirIterator>
#include <QObject>

// Drives the dialog through a DialogHarness and compares the files it leaves behind, mainly the
// export files with the record of the run, with the expected text. A test sets the platform's
// clock before the step that is to be stamped with it, then clicks or closes, then reads the
// folder back through ExportFiles. Some tests also check the commands that the platform was given,
// so they cover both what was done and what was written about it.
class TestExecutedActions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void closingWithoutStartWritesThreeLines();
    void startResetAndCloseAreRecorded();
    void closingWhileArmedRecordsTheActionAsNotRun();
    void actionRunsAfterItsRecordIsWritten();
    void unwritableExportKeepsTheRecordForTheNextFile();
    void actionMissingFromTheListRunsNothing();
    void closingWritesTheSettings();
};

using namespace DialogInput;
using namespace Qt::Literals::StringLiterals;

namespace {

// The export files of the run, by name.
QMap<QString, QString> ExportFiles(const DialogHarness &harness) {
    // The map sorts by name, and the names begin with the time, year first, so first() is the
    // oldest file and last() the newest. A file that cannot be opened is left out, and a missing
    // folder gives an empty map.
    QMap<QString, QString> files;
    QDirIterator it(harness.path(QStringLiteral("_Exports")), QDir::Files);
    while (it.hasNext()) {
        QFile file(it.next());
        if (file.open(QIODevice::ReadOnly)) {
            files.insert(it.fileName(), WrittenText(file.readAll()));
        }
    }
    return files;
}

} // namespace

// The clock moves on between start and closing, so the test can tell the stamps apart: the first
// line keeps 14.00.00, while the file name and the other two lines carry the closing time,
// 15.31.10.
void TestExecutedActions::closingWithoutStartWritesThreeLines() {
    DialogHarness harness;
    harness.platform.now = {2024, 3, 5, 14, 0, 0};
    harness.start();
    harness.platform.now = {2024, 3, 5, 15, 31, 10};
    harness.dialog->close();

    const QMap<QString, QString> files = ExportFiles(harness);
    QCOMPARE(files.keys(), QStringList{"2024-03-05_15.31.10 ExecutedActions.txt"});
    QCOMPARE(files.first(),
             "2024-03-05_14.00.00: Start of the Vantorel application.\n"
             "2024-03-05_15.31.10: No action was started while the Vantorel was running.\n"
             "2024-03-05_15.31.10: Manual termination of the Vantorel application.\n");
}

void TestExecutedActions::startResetAndCloseAreRecorded() {
    DialogHarness harness;
    harness.platform.now = {2024, 3, 5, 14, 0, 0};
    harness.start();
    // The 41 seconds separate the two lines written for the press from the one written at the
    // start.
    harness.platform.now = {2024, 3, 5, 14, 0, 41};
    // The event is 1 h 29 min 19 s after the press, so the countdown is still running when it is
    // reset at 14:05.
    SetFields(harness, {"2024", "03", "05", "15", "30", "00"});
    SelectAction(harness, "Reboot");
    Click(harness, "startButton");
    harness.platform.now = {2024, 3, 5, 14, 5, 0};
    Click(harness, "resetButton");
    harness.platform.now = {2024, 3, 5, 14, 6, 0};
    harness.dialog->close();

    // value() gives an empty string for a name the map does not hold, so a file named for another
    // time fails here too. The blank after 15:30:00 is part of the expected line.
    QCOMPARE(ExportFiles(harness).value("2024-03-05_14.06.00 ExecutedActions.txt"),
             "2024-03-05_14.00.00: Start of the Vantorel application.\n"
             "2024-03-05_14.00.41: Selected Action: Reboot\n"
             "2024-03-05_14.00.41: User Input Action Time: 2024-03-05 15:30:00 \n"
             "2024-03-05_14.05.00: Reboot was stopped.\n"
             "2024-03-05_14.06.00: Manual termination of the Vantorel application.\n");
}

// Closing ends the countdown unrun: the record says which action did not run.
void TestExecutedActions::closingWhileArmedRecordsTheActionAsNotRun() {
    DialogHarness harness;
    harness.platform.now = {2024, 3, 5, 14, 0, 0};
    harness.start();
    SetFields(harness, {"2024", "03", "05", "15", "30", "00"});
    SelectAction(harness, "Reboot");
    Click(harness, "startButton");
    harness.platform.now = {2024, 3, 5, 14, 6, 0};
    harness.platform.answerYes = true;
    harness.dialog->close();

    // The line about the action holds two times: its stamp, 14.06.00, is the closing, and 15:30:00
    // is the event that was not reached.
    QCOMPARE(ExportFiles(harness).value("2024-03-05_14.06.00 ExecutedActions.txt"),
             "2024-03-05_14.00.00: Start of the Vantorel application.\n"
             "2024-03-05_14.00.00: Selected Action: Reboot\n"
             "2024-03-05_14.00.00: User Input Action Time: 2024-03-05 15:30:00 \n"
             "2024-03-05_14.06.00: Reboot, due on 2024-03-05 at 15:30:00, did not run: Vantorel "
             "was closed before.\n"
             "2024-03-05_14.06.00: Manual termination of the Vantorel application.\n");
}

// A reboot can end the program, so the record has to be on disk before the command runs. The test
// reads the export folder from within the command to prove this, then closes the dialog and checks
// what the second file adds.
void TestExecutedActions::actionRunsAfterItsRecordIsWritten() {
    DialogHarness harness;
    // One second before the full half hour: the event set one second ahead falls on 15:30:00, the
    // stamp expected of the executed action.
    harness.platform.now = {2024, 3, 5, 15, 29, 59};
    StartWithEventAhead(harness, 1);
    SelectAction(harness, "Reboot");
    QMap<QString, QString> filesWhileRunning;
    // Takes a copy of the folder's contents at the moment the command runs; reading it after
    // runSeconds() could not show which came first.
    harness.platform.whileCommandRuns = [&](const QString &) {
        filesWhileRunning = ExportFiles(harness);
    };
    Click(harness, "startButton");
    harness.runSeconds(1);

    QCOMPARE(harness.platform.commands, QStringList{RebootCommandLine});
    QCOMPARE(harness.lastInfoText(), QString::fromUtf8("Execute() - Gewählte Aktion: Reboot"));
    QCOMPARE(harness.platform.pauses, (QList<int>{200, 1000}));
    QCOMPARE(filesWhileRunning.size(), 1);
    QVERIFY(filesWhileRunning.first().endsWith("2024-03-05_15.30.00: Executed Action: "_L1 +
                                               RebootCommandLine + u'\n'));

    // 70 seconds after 15:30:00 give 15:31:10, the stamp of the last two lines.
    harness.platform.advanceClock(70);
    // The command ends before the dialog closes, so its exit status is recorded ahead of the
    // termination line.
    harness.platform.endCommands();
    harness.dialog->close();
    const QMap<QString, QString> files = ExportFiles(harness);
    // Writing a file does not empty the record: the second file repeats the whole text of the
    // first and adds two lines. last() is the closing's file, since 15.31.10 sorts after 15.30.00.
    QCOMPARE(files.size(), 2);
    QCOMPARE(files.last(), filesWhileRunning.first() +
                               "2024-03-05_15.31.10: The executed command ended with the exit "
                               "status 0.\n"
                               "2024-03-05_15.31.10: Manual termination of the Vantorel "
                               "application.\n");
}

// The export before the action fails, but its lines stay in the record. Once the folder is back,
// the file written at closing holds them together with the closing's own line.
void TestExecutedActions::unwritableExportKeepsTheRecordForTheNextFile() {
    DialogHarness harness;
    StartWithEventAhead(harness, 1);
    // A plain file where the export folder should be.
    QDir(harness.path(QStringLiteral("_Exports"))).removeRecursively();
    harness.writeFile(QStringLiteral("_Exports"), "");
    Click(harness, "startButton");
    harness.runSeconds(1);
    // The failed export does not keep the action from running.
    QCOMPARE(harness.platform.commands.size(), 1);

    // The plain file has to go first, because mkdir() fails while its name is taken.
    QFile::remove(harness.path(QStringLiteral("_Exports")));
    QDir(harness.folder.path()).mkdir(QStringLiteral("_Exports"));
    harness.dialog->close();
    const QMap<QString, QString> files = ExportFiles(harness);
    // One file only: the failed export left none behind.
    QCOMPARE(files.size(), 1);
    QVERIFY(files.first().contains("Executed Action: "_L1 + ShutdownCommandLine + u'\n'));
    QVERIFY(files.first().contains("Manual termination"));
}

void TestExecutedActions::actionMissingFromTheListRunsNothing() {
    DialogHarness harness;
    StartWithEventAhead(harness, 1);
    auto *combo = harness.child<QComboBox>("actionCombo");
    // Inserting ahead of the current item leaves that item selected, now one place further down,
    // so the new one has to be chosen explicitly.
    combo->insertItem(0, QStringLiteral("Not listed"));
    combo->setCurrentIndex(0);
    Click(harness, "startButton");
    // Lets the event's time pass, so that the empty command list below means nothing was armed and
    // not that the event is still ahead.
    harness.runSeconds(1);
    // Only the session's own actions arm; an item the box alone shows is no action.
    QVERIFY(!harness.session->countdown().running);
    QCOMPARE(harness.lastInfoText(), "Attention, please select one of the shutdown actions.");
    QVERIFY(harness.platform.commands.isEmpty());
    // The dialog is still open here, so no file from a closing can be among them.
    QVERIFY(ExportFiles(harness).isEmpty());
}

// Each click and the move change one setting, which must come back in the file: Deutsch,
// HideWhenActive, LoopTime 2 and the position 412,30. The test leaves the warning time and
// KeepAwake alone, yet they are written as well.
void TestExecutedActions::closingWritesTheSettings() {
    DialogHarness harness;
    harness.start();
    Click(harness, "languageButton");
    Click(harness, "invisibleCheckBox");
    Click(harness, "loopPlusButton");
    harness.dialog->move(412, 30);
    harness.dialog->close();

    QFile file(harness.path(QStringLiteral("_Settings/Settings.txt")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(WrittenText(file.readAll()),
             "Language = Deutsch\nStartPosition = 412,30\nHideWhenActive = True\nLoopTime = 2\n"
             "WarningTime = 60\nKeepAwake = True\n");
}

VANTOREL_TEST_CLASS(TestExecutedActions)

#include "tst_ExecutedActions.moc"
