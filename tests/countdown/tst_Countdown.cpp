// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CountdownFixture.h"
#include "support/SystemForms.h"
#include "support/TestMain.h"

#include <QCheckBox>
#include <QObject>

class TestCountdown : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eventOneSecondAheadRunsFourTicksAfterStart();
    void longLoopTimeRunsAtTheFirstStep();
    void startReportsTheDistance();
    void eventNowOrPastIsRefused();
    void windowIsMinimizedAfterElevenHideLines();
    void invisibleWindowIsHidden();
    void resetDuringTheHideCountdownStopsEverything();
    void secondStartRearms();
    void validateDuringACountdownRetargetsIt();
    void clockJumpPastTheEventWarnsFirst();
    void clockJumpBackDelaysTheAction();
    void closingWhileCountingRunsNoAction();
    void ticksDuringAMessageBoxAreNotCounted();
};

using namespace DialogInput;

namespace {
const QString HideLineEnd = QStringLiteral(" seconds until minimizing/hiding the Vantorel window");
}

void TestCountdown::eventOneSecondAheadRunsFourTicksAfterStart() {
    DialogHarness harness;
    StartWithEventAhead(harness, 1);
    Click(harness, "startButton");
    QCOMPARE(RemainingValue(harness), "00001");
    QVERIFY(harness.session->countdown().running);

    harness.ticks(3);
    QVERIFY(harness.platform.commands.isEmpty());
    harness.platform.advanceClock(1);
    harness.ticks(1);
    QCOMPARE(RemainingValue(harness), "00000");
    QCOMPARE(harness.platform.commands, QStringList{ShutdownCommandLine});
    QVERIFY(!harness.session->countdown().running);

    harness.runSeconds(20);
    QCOMPARE(harness.platform.commands.size(), 1);
}

void TestCountdown::longLoopTimeRunsAtTheFirstStep() {
    DialogHarness harness;
    QDir(harness.folder.path()).mkdir(QStringLiteral("_Settings"));
    harness.writeFile(QStringLiteral("_Settings/Settings.txt"),
                      "Language = English\nLoopTime = 60\n");
    StartWithEventAhead(harness, 10);
    Click(harness, "startButton");
    harness.runSeconds(59);
    QVERIFY(harness.platform.commands.isEmpty());
    QCOMPARE(RemainingValue(harness), "00010");
    harness.runSeconds(1);
    QCOMPARE(harness.platform.commands.size(), 1);
    QCOMPARE(RemainingValue(harness), "00000");
}

void TestCountdown::startReportsTheDistance() {
    DialogHarness harness;
    StartWithEventAhead(harness, 5400);
    SelectAction(harness, "Reboot");
    Click(harness, "startButton");
    QCOMPARE(harness.infoTexts().mid(harness.infoTexts().size() - 2),
             (QStringList{"The 'Start' button was pressed.",
                          "Selected user action: Reboot in 5400 seconds = 90.00 minutes = 1.50 "
                          "hours"}));
    QCOMPARE(RemainingValue(harness), "05400");
    QCOMPARE(harness.platform.pauses, QList<int>{200});
    QCOMPARE(harness.session->countdown().selectedActionName, "Reboot");
}

void TestCountdown::eventNowOrPastIsRefused() {
    DialogHarness harness;
    StartWithEventAhead(harness, 0);
    Click(harness, "startButton");
    QCOMPARE(harness.lastInfoText(),
             "Error. The event date lies in the past. Please revise your input.");
    QVERIFY(!harness.session->countdown().running);
    QVERIFY(!harness.session->countdown().actionStarted);
}

void TestCountdown::windowIsMinimizedAfterElevenHideLines() {
    DialogHarness harness;
    StartWithEventAhead(harness, 3600);
    Click(harness, "startButton");
    harness.ticks(3);
    QCOMPARE(CountLinesEndingWith(harness, HideLineEnd), 0);
    harness.ticks(1);
    QCOMPARE(harness.lastInfoText(), "10" + HideLineEnd);
    harness.ticks(39);
    QCOMPARE(CountLinesEndingWith(harness, HideLineEnd), 10);
    QVERIFY(!harness.dialog->isMinimized());
    harness.ticks(1);
    QCOMPARE(harness.lastInfoText(), "0" + HideLineEnd);
    QVERIFY(harness.dialog->isMinimized());
    QVERIFY(harness.dialog->isVisible());
    harness.ticks(40);
    QCOMPARE(CountLinesEndingWith(harness, HideLineEnd), 11);
}

void TestCountdown::invisibleWindowIsHidden() {
    DialogHarness harness;
    StartWithEventAhead(harness, 3600);
    Click(harness, "invisibleCheckBox");
    QCOMPARE(harness.lastInfoText(), "The checkbox was cliced. The checkmark is set now.");
    Click(harness, "startButton");
    harness.ticks(44);
    QVERIFY(!harness.dialog->isVisible());
    QVERIFY(harness.session->settings().hideWhenActive);
}

void TestCountdown::resetDuringTheHideCountdownStopsEverything() {
    DialogHarness harness;
    StartWithEventAhead(harness, 2);
    Click(harness, "startButton");
    harness.ticks(8);
    QCOMPARE(CountLinesEndingWith(harness, HideLineEnd), 2);
    Click(harness, "resetButton");
    QCOMPARE(RemainingValue(harness), "00000");
    harness.runSeconds(60);
    QCOMPARE(CountLinesEndingWith(harness, HideLineEnd), 2);
    QVERIFY(harness.dialog->isVisible() && !harness.dialog->isMinimized());
    QVERIFY(harness.platform.commands.isEmpty());
}

void TestCountdown::secondStartRearms() {
    DialogHarness harness;
    StartWithEventAhead(harness, 3600);
    Click(harness, "startButton");
    harness.ticks(20);
    QCOMPARE(harness.session->countdown().hideCountdown, 6);
    Click(harness, "startButton");
    QCOMPARE(harness.session->countdown().hideCountdown, 11);
    QCOMPARE(harness.session->record().text().count("Selected Action: Shutdown"), 2);
}

void TestCountdown::validateDuringACountdownRetargetsIt() {
    DialogHarness harness;
    StartWithEventAhead(harness, 3600);
    Click(harness, "startButton");
    harness.runSeconds(2);
    SetFieldsToTime(harness, harness.platform.after(3));
    Click(harness, "validateButton");
    harness.runSeconds(2);
    QVERIFY(harness.platform.commands.isEmpty());
    harness.runSeconds(1);
    QCOMPARE(harness.platform.commands.size(), 1);
}

void TestCountdown::clockJumpPastTheEventWarnsFirst() {
    DialogHarness harness;
    StartWithEventAhead(harness, 3600);
    Click(harness, "startButton");
    harness.runSeconds(5);
    QCOMPARE(RemainingValue(harness), "03595");
    // A resume from suspend: the clock is far past the event. The warning comes first.
    harness.platform.advanceClock(7200);
    harness.ticks(4);
    QVERIFY(harness.platform.commands.isEmpty());
    QCOMPARE(Fields(harness),
             FieldList(FieldTextsOf(harness.platform.after(OverdueWarningSeconds))));
    harness.runSeconds(OverdueWarningSeconds);
    QCOMPARE(harness.platform.commands.size(), 1);
    QCOMPARE(RemainingValue(harness), "00000");
}

void TestCountdown::clockJumpBackDelaysTheAction() {
    DialogHarness harness;
    StartWithEventAhead(harness, 10);
    Click(harness, "startButton");
    harness.runSeconds(5);
    harness.platform.advanceClock(-3600);
    harness.runSeconds(60);
    QVERIFY(harness.platform.commands.isEmpty());
    QCOMPARE(RemainingValue(harness), "03545");
    // Forward again, now past the event: the warning comes first.
    harness.platform.advanceClock(3600);
    harness.runSeconds(OverdueWarningSeconds);
    QVERIFY(harness.platform.commands.isEmpty());
    harness.runSeconds(1);
    QCOMPARE(harness.platform.commands.size(), 1);
}

void TestCountdown::closingWhileCountingRunsNoAction() {
    DialogHarness harness;
    StartWithEventAhead(harness, 1);
    Click(harness, "startButton");
    harness.platform.answerYes = true;
    harness.dialog->close();
    QCOMPARE(harness.platform.questions.size(), 1);
    QVERIFY(!harness.dialog->isVisible());
    QVERIFY(harness.platform.commands.isEmpty());
}

void TestCountdown::ticksDuringAMessageBoxAreNotCounted() {
    DialogHarness harness;
    harness.start();
    // The box's own event loop would deliver ticks; they must not count.
    harness.platform.duringMessageBox = [&harness] {
        harness.ticks(5);
    };
    SelectAction(harness, "Open Vantorel Directory");
    SetFieldsToTime(harness, harness.platform.after(60));
    const int before = harness.session->countdown().tickCounter;
    Click(harness, "startButton");
    QCOMPARE(harness.platform.messageBoxes.size(), 1);
    QCOMPARE(harness.session->countdown().tickCounter, before);
}

VANTOREL_TEST_CLASS(TestCountdown)

#include "tst_Countdown.moc"
