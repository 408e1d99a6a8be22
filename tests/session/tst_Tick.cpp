// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/SessionHarness.h"
#include "support/SystemForms.h"
#include "support/TestMain.h"

#include <QObject>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

// The tick: the countdown's step once every loop time, the countdown to hiding the window, and
// a clock that jumps.
class TestTick : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eventOneSecondAheadRunsFourTicksAfterStart();
    void longLoopTimeRunsAtTheFirstStep();
    void resetDuringTheHideCountdownStopsEverything();
    void clockJumpPastTheEventWarnsFirst();
    void clockJumpBackDelaysTheAction();
};

void TestTick::eventOneSecondAheadRunsFourTicksAfterStart() {
    SessionHarness harness;
    harness.armInSeconds(1);
    QCOMPARE(harness.session->valueText(), "00001");
    QVERIFY(harness.session->countdown().running);

    harness.ticks(3);
    QVERIFY(harness.platform.commands.isEmpty());
    harness.platform.advanceClock(1);
    harness.ticks(1);
    QCOMPARE(harness.session->valueText(), "00000");
    QCOMPARE(harness.platform.commands, QStringList{ShutdownCommandLine});
    QVERIFY(!harness.session->countdown().running);

    harness.runSeconds(20);
    QCOMPARE(harness.platform.commands.size(), 1);
}

void TestTick::longLoopTimeRunsAtTheFirstStep() {
    SessionHarness harness("LoopTime = 60\n");
    harness.armInSeconds(10);
    harness.runSeconds(59);
    QVERIFY(harness.platform.commands.isEmpty());
    QCOMPARE(harness.session->valueText(), "00010");
    harness.runSeconds(1);
    QCOMPARE(harness.platform.commands.size(), 1);
    QCOMPARE(harness.session->valueText(), "00000");
}

// Reset stops the countdown to hiding too: the window stays where it is.
void TestTick::resetDuringTheHideCountdownStopsEverything() {
    SessionHarness harness;
    QSignalSpy away(harness.session.get(), &Session::windowAwayRequested);
    const QString hideLineEnd = " seconds until minimizing/hiding the Vantorel window";
    const auto hideLines = [&harness, &hideLineEnd] {
        return int(std::count_if(
            harness.infoLines.cbegin(), harness.infoLines.cend(),
            [&hideLineEnd](const QString &line) { return line.endsWith(hideLineEnd); }));
    };
    harness.armInSeconds(2);
    harness.ticks(8);
    QCOMPARE(hideLines(), 2);
    harness.platform.answerYes = true;
    harness.session->reset();
    QCOMPARE(harness.session->valueText(), "00000");
    harness.runSeconds(60);
    QCOMPARE(hideLines(), 2);
    QCOMPARE(away.size(), 0);
    QVERIFY(harness.platform.commands.isEmpty());
}

void TestTick::clockJumpPastTheEventWarnsFirst() {
    SessionHarness harness;
    harness.armInSeconds(3600);
    harness.runSeconds(5);
    QCOMPARE(harness.session->valueText(), "03595");
    // A resume from suspend: the clock is far past the event. The warning comes first.
    harness.platform.advanceClock(7200);
    harness.ticks(4);
    QVERIFY(harness.platform.commands.isEmpty());
    QCOMPARE(harness.fields(),
             FieldList(FieldTextsOf(harness.platform.after(OverdueWarningSeconds))));
    harness.runSeconds(OverdueWarningSeconds);
    QCOMPARE(harness.platform.commands.size(), 1);
    QCOMPARE(harness.session->valueText(), "00000");
}

void TestTick::clockJumpBackDelaysTheAction() {
    SessionHarness harness;
    harness.armInSeconds(10);
    harness.runSeconds(5);
    harness.platform.advanceClock(-3600);
    harness.runSeconds(60);
    QVERIFY(harness.platform.commands.isEmpty());
    QCOMPARE(harness.session->valueText(), "03545");
    // Forward again, now past the event: the warning comes first.
    harness.platform.advanceClock(3600);
    harness.runSeconds(OverdueWarningSeconds);
    QVERIFY(harness.platform.commands.isEmpty());
    harness.runSeconds(1);
    QCOMPARE(harness.platform.commands.size(), 1);
}

VANTOREL_TEST_CLASS(TestTick)

#include "tst_Tick.moc"
