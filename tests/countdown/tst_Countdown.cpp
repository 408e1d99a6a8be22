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
    void durationFollowsTheClockWhenItIsSet_data();
    void durationFollowsTheClockWhenItIsSet();
};

Q_DECLARE_METATYPE(StepFinding)

namespace {

constexpr qint64 Event = 100'000;
constexpr int LoopTime = 1;
constexpr int LoopTicks = LoopTime * TicksPerSecond;
constexpr int Warning = 60;
// The countdown is armed two minutes before the event, the elapsed clock at 0 then.
constexpr qint64 Armed_At = Event - 120;

// A countdown armed at Armed_At for Event, with the computer having slept a second before.
Countdown Armed() {
    Countdown countdown;
    countdown.countTick();
    countdown.look(Armed_At, 0);
    countdown.aimAt({Event, LocalTime{2023, 9, 27, 9, 10, 3}, "UTC"}, 1000);
    countdown.arm(QStringLiteral("Reboot"), LoopTicks);
    return countdown;
}

// The session looks at the clock every second from the arming up to the given second, but for
// the seconds of a gap, in which the program could not look; time passes as the clock shows.
struct Gap {
    qint64 from = 0; // relative to the event
    qint64 to = 0;
};

void LookEverySecond(Countdown &countdown, qint64 until, Gap gap) {
    for (qint64 second = Armed_At + 1; second <= until; ++second) {
        if (second <= Event + gap.from || second >= Event + gap.to) {
            countdown.look(second, (second - Armed_At) * 1000);
        }
    }
}

} // namespace

Q_DECLARE_METATYPE(Gap)

void TestCountdown::stepFindsWhereTheEventStands_data() {
    QTest::addColumn<qint64>("clock");
    QTest::addColumn<Gap>("gap");
    QTest::addColumn<int>("warning");
    QTest::addColumn<qint64>("sleptMs");
    QTest::addColumn<bool>("woke");
    QTest::addColumn<StepFinding>("finding");

    const Gap none{};
    QTest::newRow("ahead") << Event - 10 << none << Warning << qint64(1000) << false
                           << StepFinding::Ahead;
    QTest::newRow("at the event") << Event << none << Warning << qint64(1000) << false
                                  << StepFinding::Due;
    // A step of a long loop time finds the event long passed: it came in sight all the same.
    QTest::newRow("a loop time late, watched")
        << Event + 59 << none << Warning << qint64(1000) << false << StepFinding::Due;
    QTest::newRow("a second late after a gap")
        << Event + 1 << Gap{-30, 1} << Warning << qint64(1000) << false << StepFinding::Due;
    QTest::newRow("two seconds late after a gap in the warning")
        << Event + 2 << Gap{-30, 2} << Warning << qint64(1000) << false << StepFinding::Overdue;
    QTest::newRow("a gap in the warning, looked at again before the event")
        << Event + 30 << Gap{-30, -20} << Warning << qint64(1000) << false << StepFinding::Overdue;
    QTest::newRow("a gap before the warning")
        << Event + 30 << Gap{-100, -70} << Warning << qint64(1000) << false << StepFinding::Due;
    QTest::newRow("a gap after the event came")
        << Event + 30 << Gap{5, 20} << Warning << qint64(1000) << false << StepFinding::Due;
    // The warning cannot begin before the arming: two minutes of it, armed with two left.
    QTest::newRow("a warning longer than the countdown, watched")
        << Event + 30 << none << 300 << qint64(1000) << false << StepFinding::Due;
    QTest::newRow("no warning, watched through the event")
        << Event + 30 << none << 0 << qint64(1000) << false << StepFinding::Due;
    QTest::newRow("no warning, a gap across the event")
        << Event + 10 << Gap{-5, 3} << 0 << qint64(1000) << false << StepFinding::Overdue;
    QTest::newRow("within a second after sleep")
        << Event + 1 << Gap{-60, 1} << Warning << qint64(60'000) << true << StepFinding::Due;
    QTest::newRow("passed while the clocks saw sleep")
        << Event + 3600 << Gap{-60, 3600} << Warning << qint64(2000) << false
        << StepFinding::OverdueAfterSleep;
    QTest::newRow("passed, less than a second of sleep")
        << Event + 3600 << Gap{-60, 3600} << Warning << qint64(1999) << false
        << StepFinding::Overdue;
    QTest::newRow("passed, the system said it woke")
        << Event + 3600 << Gap{-60, 3600} << Warning << qint64(1000) << true
        << StepFinding::OverdueAfterSleep;
}

void TestCountdown::stepFindsWhereTheEventStands() {
    QFETCH(qint64, clock);
    QFETCH(Gap, gap);
    QFETCH(int, warning);
    QFETCH(qint64, sleptMs);
    QFETCH(bool, woke);
    QFETCH(StepFinding, finding);

    Countdown countdown = Armed();
    LookEverySecond(countdown, clock, gap);
    if (woke) {
        countdown.noticeWaking();
    }
    const int tick = countdown.countTick();
    QCOMPARE(countdown.step(clock, sleptMs, warning, LoopTicks), finding);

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
    QCOMPARE(countdown.state().stepTick, countdown.state().tickCounter);

    Countdown stopped;
    stopped.noticeWaking();
    stopped.countTick();
    QCOMPARE(stopped.state().stepTick, 0);
}

// Validate or a zone change aims anew: sleep before it is no reason for a later step's lateness.
void TestCountdown::newTargetForgetsAnEarlierWaking() {
    Countdown countdown = Armed();
    countdown.noticeWaking();
    countdown.aimAt({Event, LocalTime{}, "UTC"}, 5000);
    countdown.look(Event + 3600, 3720'000);
    QCOMPARE(countdown.step(Event + 3600, 5000, Warning, LoopTicks), StepFinding::Overdue);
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

void TestCountdown::durationFollowsTheClockWhenItIsSet_data() {
    QTest::addColumn<bool>("duration");
    QTest::addColumn<qint64>("setBy");
    QTest::addColumn<qint64>("eventMovedBy");

    QTest::newRow("a duration, the clock set back an hour")
        << true << qint64(-3600) << qint64(-3600);
    QTest::newRow("a duration, the clock set forward a day")
        << true << qint64(86400) << qint64(86400);
    // Within its second the clock keeps to the elapsed time.
    QTest::newRow("a duration, the clock a second off") << true << qint64(1) << qint64(0);
    QTest::newRow("a time of the clock, the clock set back") << false << qint64(-3600) << qint64(0);
}

void TestCountdown::durationFollowsTheClockWhenItIsSet() {
    QFETCH(bool, duration);
    QFETCH(qint64, setBy);
    QFETCH(qint64, eventMovedBy);

    Countdown countdown;
    countdown.countTick();
    countdown.look(Armed_At, 5000);
    countdown.aimAt({Event, LocalTime{}, "UTC", duration}, 0);
    countdown.arm(QStringLiteral("Reboot"), LoopTicks);
    QCOMPARE(countdown.countsElapsed(), duration);
    // Ten seconds pass, then the clock is set.
    countdown.look(Armed_At + 10, 15'000);
    countdown.look(Armed_At + 10 + setBy, 15'500);
    QCOMPARE(countdown.state().eventSeconds, Event + eventMovedBy);
    QCOMPARE(countdown.takeClockSetting(), eventMovedBy);
    QCOMPARE(countdown.takeClockSetting(), 0);
    // The duration stays watched: its step at the event runs it, wherever the grid puts it.
    for (qint64 second = 11; second <= 150; ++second) {
        countdown.look(Armed_At + setBy + second, 5000 + second * 1000);
    }
    const qint64 clock = Armed_At + setBy + 150;
    if (duration) {
        QCOMPARE(countdown.step(clock, 0, Warning, LoopTicks), StepFinding::Due);
    } else {
        QCOMPARE(countdown.step(clock, 0, Warning, LoopTicks), StepFinding::Ahead);
        QCOMPARE(countdown.state().remainingSeconds, -setBy - 30);
    }
}

VANTOREL_TEST_CLASS(TestCountdown)

#include "tst_Countdown.moc"
