// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "countdown/Countdown.h"
#include "support/TestMain.h"

#include <QObject>
#include <QTest>

class TestCountdown : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void stepFindsWhereTheEventStands_data();
    void stepFindsWhereTheEventStands();
    void wakingBringsTheNextStepToTheNextTick();
    void newTargetForgetsAnEarlierWaking();
    void hideCountdownCountsWholeSecondsUnlessHeld();
    void fiveRefusalsGetABox();
    void zoneChangeIsToldOnce();
    void postponeAndStop();
};

Q_DECLARE_METATYPE(StepFinding)

namespace {

constexpr qint64 Event = 100'000;
constexpr int LoopTime = 1;
constexpr int LoopTicks = LoopTime * TicksPerSecond;

// A countdown armed for Event, with the computer having slept a second before it was armed.
Countdown Armed() {
    Countdown countdown;
    countdown.countTick();
    countdown.aimAt({Event, LocalTime{2023, 9, 27, 9, 10, 3}, "UTC"}, 1000);
    countdown.arm(QStringLiteral("Reboot"), LoopTicks);
    return countdown;
}

} // namespace

void TestCountdown::stepFindsWhereTheEventStands_data() {
    QTest::addColumn<qint64>("clock");
    QTest::addColumn<qint64>("sleptMs");
    QTest::addColumn<bool>("woke");
    QTest::addColumn<StepFinding>("finding");

    QTest::newRow("ahead") << Event - 10 << qint64(1000) << false << StepFinding::Ahead;
    QTest::newRow("at the event") << Event << qint64(1000) << false << StepFinding::Due;
    // A step a loop time late, with the grace on top, still saw the time come.
    QTest::newRow("late within the grace")
        << Event + LoopTime + OverdueGraceSeconds << qint64(1000) << false << StepFinding::Due;
    QTest::newRow("within the grace after sleep")
        << Event + 2 << qint64(60'000) << true << StepFinding::Due;
    QTest::newRow("passed unseen") << Event + LoopTime + OverdueGraceSeconds + 1 << qint64(1000)
                                   << false << StepFinding::Overdue;
    QTest::newRow("passed while the clocks saw sleep")
        << Event + 3600 << qint64(2000) << false << StepFinding::OverdueAfterSleep;
    QTest::newRow("passed, less than a second of sleep")
        << Event + 3600 << qint64(1999) << false << StepFinding::Overdue;
    QTest::newRow("passed, the system said it woke")
        << Event + 3600 << qint64(1000) << true << StepFinding::OverdueAfterSleep;
}

void TestCountdown::stepFindsWhereTheEventStands() {
    QFETCH(qint64, clock);
    QFETCH(qint64, sleptMs);
    QFETCH(bool, woke);
    QFETCH(StepFinding, finding);

    Countdown countdown = Armed();
    if (woke) {
        countdown.noticeWaking();
    }
    const int tick = countdown.countTick();
    QCOMPARE(countdown.step(clock, sleptMs, LoopTime, LoopTicks), finding);

    QCOMPARE(countdown.state().remainingSeconds, std::max<qint64>(0, Event - clock));
    // Only the event's coming ends the countdown; the rest is the session's to decide.
    QCOMPARE(countdown.running(), finding != StepFinding::Due);
    if (finding == StepFinding::Ahead) {
        QCOMPARE(countdown.state().stepTick, tick + LoopTicks);
    } else if (finding == StepFinding::Due) {
        QCOMPARE(countdown.state().stepTick, 0);
    }
}

void TestCountdown::wakingBringsTheNextStepToTheNextTick() {
    Countdown countdown = Armed();
    countdown.noticeWaking();
    countdown.countTick();
    QVERIFY(countdown.stepDue());

    Countdown stopped;
    stopped.noticeWaking();
    stopped.countTick();
    QVERIFY(!stopped.stepDue());
}

// Validate or a zone change aims anew: sleep before it is no reason for a later step's lateness.
void TestCountdown::newTargetForgetsAnEarlierWaking() {
    Countdown countdown = Armed();
    countdown.noticeWaking();
    countdown.aimAt({Event, LocalTime{}, "UTC"}, 5000);
    QCOMPARE(countdown.step(Event + 3600, 5000, LoopTime, LoopTicks), StepFinding::Overdue);
}

void TestCountdown::hideCountdownCountsWholeSecondsUnlessHeld() {
    Countdown countdown = Armed();
    QList<int> counted;
    for (int tick = 2; tick <= 20 * TicksPerSecond; ++tick) {
        countdown.countTick();
        // A warning in the window holds it during the third second.
        const bool held = tick > 2 * TicksPerSecond && tick <= 3 * TicksPerSecond;
        if (const std::optional<int> left = countdown.countHideSecond(held)) {
            counted.append(*left);
        }
    }
    QCOMPARE(counted, QList<int>({10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0}));
    QCOMPARE(countdown.state().hideCountdown, 0);
}

void TestCountdown::fiveRefusalsGetABox() {
    Countdown countdown;
    QList<bool> boxes;
    for (int refusal = 0; refusal < 7; ++refusal) {
        boxes.append(countdown.refuseStart());
    }
    QCOMPARE(boxes, QList<bool>({true, true, true, true, true, false, false}));
    QCOMPARE(countdown.state().refusedStarts, 7);
}

void TestCountdown::zoneChangeIsToldOnce() {
    Countdown countdown = Armed();
    QCOMPARE(countdown.followZone("UTC"), std::nullopt);
    QCOMPARE(countdown.followZone("Asia/Tokyo"), QByteArray("UTC"));
    QCOMPARE(countdown.followZone("Asia/Tokyo"), std::nullopt);
}

void TestCountdown::postponeAndStop() {
    Countdown countdown = Armed();
    const LocalTime later{2023, 9, 27, 9, 20, 3};
    countdown.postpone(later);
    QCOMPARE(countdown.secondsLeft(Event), qint64(PostponeSeconds));
    QCOMPARE(countdown.state().armedEvent, later);

    QVERIFY(countdown.stop());
    QVERIFY(!countdown.stop());
    QCOMPARE(countdown.state().hideCountdown, 0);
    QCOMPARE(countdown.state().remainingSeconds, 0);
    // The action it was armed for is still the one the list names.
    QCOMPARE(countdown.state().selectedActionName, "Reboot");
    QVERIFY(countdown.state().actionStarted);
}

VANTOREL_TEST_CLASS(TestCountdown)

#include "tst_Countdown.moc"
