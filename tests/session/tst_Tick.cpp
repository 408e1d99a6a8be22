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
    void longLoopTimeStillRunsAtTheSecond();
    void resetDuringTheHideCountdownStopsEverything();
    void clockJumpPastTheEventWarnsFirst();
    void clockJumpBackDelaysTheAction();
    void anEventPassedUnwatchedWarnsFirst_data();
    void anEventPassedUnwatchedWarnsFirst();
    void anEventWatchedRunsAtItsSecond_data();
    void anEventWatchedRunsAtItsSecond();
    void overdueWarningKeepsItsSecondsWhenTheClockIsSet();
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

// The loop time paces the display only: the action comes at its second all the same.
void TestTick::longLoopTimeStillRunsAtTheSecond() {
    SessionHarness harness("LoopTime = 60\n");
    harness.armInSeconds(10);
    harness.runSeconds(9);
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

void TestTick::anEventPassedUnwatchedWarnsFirst_data() {
    QTest::addColumn<int>("loopTime");
    QTest::addColumn<int>("stoppedAt"); // seconds after the start
    QTest::addColumn<int>("wokenAt");

    // The event is two minutes after the start; its warning comes a minute before it.
    QTest::newRow("stopped before the warning, woken 2 s after the event") << 1 << 50 << 122;
    QTest::newRow("stopped in the warning, woken 2 s after the event") << 1 << 90 << 122;
    QTest::newRow("stopped in the warning, a loop time of 10 s") << 10 << 90 << 122;
    QTest::newRow("stopped in the warning, a loop time of 60 s") << 60 << 90 << 122;
}

// Nobody can have seen the warning whole: the action waits for a warning of its own.
void TestTick::anEventPassedUnwatchedWarnsFirst() {
    QFETCH(int, loopTime);
    QFETCH(int, stoppedAt);
    QFETCH(int, wokenAt);

    SessionHarness harness("LoopTime = " + QByteArray::number(loopTime) + '\n');
    harness.armInSeconds(120);
    harness.runSeconds(stoppedAt);
    const QString armed = harness.session->armedEventText();
    // A stopped program, or a computer asleep without saying so: time passes unseen.
    harness.platform.advanceClock(wokenAt - stoppedAt);
    harness.runSeconds(loopTime);
    QVERIFY(harness.platform.commands.isEmpty());
    QVERIFY2(
        harness.infoLines.filter(QStringLiteral("passed while Vantorel could not act")).size() == 1,
        qPrintable(harness.infoLines.join(u'\n')));
    QVERIFY(harness.session->armedEventText() != armed);
    harness.runSeconds(OverdueWarningSeconds);
    QCOMPARE(harness.platform.commands.size(), 1);
}

void TestTick::anEventWatchedRunsAtItsSecond_data() {
    QTest::addColumn<int>("loopTime");
    QTest::addColumn<int>("warningTime");
    for (const int loopTime : {1, 2, 7, 30, 59, 60}) {
        for (const int warningTime : {0, 60, 300}) {
            QTest::addRow("loop time %d s, warning %d s", loopTime, warningTime)
                << loopTime << warningTime;
        }
    }
}

// Whatever the loop time and the warning, the action runs at its second, watched all along,
// without a warning of its own.
void TestTick::anEventWatchedRunsAtItsSecond() {
    QFETCH(int, loopTime);
    QFETCH(int, warningTime);

    SessionHarness harness("LoopTime = " + QByteArray::number(loopTime) +
                           "\nWarningTime = " + QByteArray::number(warningTime) + '\n');
    constexpr int Event = 90;
    harness.armInSeconds(Event);
    harness.runSeconds(Event - 1);
    QVERIFY(harness.platform.commands.isEmpty());
    harness.runSeconds(1);
    QCOMPARE(harness.platform.commands.size(), 1);
    QVERIFY(harness.infoLines.filter(QStringLiteral("passed while")).isEmpty());
}

// The overdue warning's minute is a duration: set back, the clock does not stretch it.
void TestTick::overdueWarningKeepsItsSecondsWhenTheClockIsSet() {
    SessionHarness harness;
    harness.armInSeconds(120);
    harness.runSeconds(10);
    harness.platform.advanceClock(3600);
    harness.runSeconds(1);
    QVERIFY(harness.session->countdown().overdue);
    harness.runSeconds(20);
    const int left = int(harness.session->secondsLeft());
    QVERIFY(left > 30 && left < OverdueWarningSeconds);
    harness.platform.setClock(-7200);
    harness.ticks(TicksPerSecond);
    QCOMPARE(harness.session->secondsLeft(), left);
    QCOMPARE(harness.fields(), FieldList(FieldTextsOf(harness.platform.after(left))));
    harness.runSeconds(left - 1);
    QVERIFY(harness.platform.commands.isEmpty());
    harness.runSeconds(1);
    QCOMPARE(harness.platform.commands.size(), 1);
}

VANTOREL_TEST_CLASS(TestTick)

#include "tst_Tick.moc"
