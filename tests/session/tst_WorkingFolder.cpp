// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/SessionHarness.h"
#include "support/TestMain.h"

#include <QDir>
#include <QObject>
#include <QTest>

// Runs a session in a folder whose name needs wide-character paths, checking that reading
// commands, clearing old exports, running a command and writing a new export all work there.
class TestWorkingFolder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void worksBelowAFolderNamedOutsideTheAnsiCodePage();
};

using namespace Qt::Literals::StringLiterals;

void TestWorkingFolder::worksBelowAFolderNamedOutsideTheAnsiCodePage() {
    SessionHarness harness{SessionHarness::NotStarted{}};
    // A Greek letter: no Western code page holds it, so only wide-character paths reach it.
    harness.workingFolder = harness.path(u"\u03A9mega"_s);
    harness.writeFile(u"_Commands/Commands.txt"_s, "cmd /c echo hello > out.txt # Echo\n");
    harness.writeFile(u"_Exports/2020-01-01_10.00.00 ExecutedActions.txt"_s, "old");
    harness.platform.now = {2024, 3, 5, 15, 29, 59};

    // Both files must exist by now, because start-up reads the commands and clears the outdated
    // export.
    harness.start();
    QVERIFY(harness.platform.messageBoxes.isEmpty());
    QVERIFY(harness.infoLines.contains("The commands-file was successfully opened and read."));
    QCOMPARE(harness.lastInfoLine(),
             "The following number of outdated export files was cleared: 1");
    // One second after 15:29:59 is 15:30:00, the time in the new export's name. "Echo" selects the
    // command by the text after its # mark.
    harness.armInSeconds(1, u"Echo"_s);
    harness.runSeconds(1);

    QCOMPARE(harness.platform.commands, QStringList{"cmd /c echo hello > out.txt"});
    QCOMPARE(QDir(harness.path(u"_Exports"_s)).entryList(QDir::Files),
             QStringList{"2024-03-05_15.30.00 ExecutedActions.txt"});
}

VANTOREL_TEST_CLASS(TestWorkingFolder)

#include "tst_WorkingFolder.moc"
