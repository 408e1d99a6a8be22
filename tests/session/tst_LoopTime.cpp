// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/SessionHarness.h"
#include "support/TestMain.h"

#include <QObject>
#include <QTest>

// The loop time's step buttons and what the Status box's display shows meanwhile.
class TestLoopTime : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void loopTimeShowsForSixTicksThenTheRemainingSecondsReturn();
    void loopTimeStaysWithinOneToSixty();
};

namespace {

// The empty first member names no field, so the step goes to the loop time.
const Step LoopPlus{std::nullopt, 1};
const Step LoopMinus{std::nullopt, -1};

} // namespace

// The loop time starts at 1. The second step comes after three ticks, so without its renewal the
// display would end three ticks later; it is checked to last five more and to end on the sixth.
void TestLoopTime::loopTimeShowsForSixTicksThenTheRemainingSecondsReturn() {
    SessionHarness harness;
    const Session &session = *harness.session;

    harness.session->step(LoopPlus);
    QCOMPARE(session.valueTitle(), "Loop Time [sec]");
    QCOMPARE(session.valueText(), "02");
    // Four ticks make a second, so a loop time of 2 is 8 ticks.
    QCOMPARE(session.settings().loopTicks(), 8);
    harness.ticks(3);
    // Each further step keeps the display another six ticks.
    harness.session->step(LoopPlus);
    QCOMPARE(session.valueText(), "03");
    harness.ticks(5);
    QCOMPARE(session.valueTitle(), "Loop Time [sec]");
    harness.ticks(1);
    QCOMPARE(session.valueTitle(), "Remainig Seconds");
    QCOMPARE(session.valueText(), "00000");
}

void TestLoopTime::loopTimeStaysWithinOneToSixty() {
    SessionHarness harness;
    // Already at the lower end, so this step must change nothing.
    harness.session->step(LoopMinus);
    QCOMPARE(harness.session->settings().loopTime, 1);
    // Steps from 1 reach 60 at the 59th; the other 11 must leave it there.
    for (int step = 0; step < 70; ++step) {
        harness.session->step(LoopPlus);
    }
    QCOMPARE(harness.session->settings().loopTime, 60);
    QCOMPARE(harness.session->valueText(), "60");
}

VANTOREL_TEST_CLASS(TestLoopTime)

#include "tst_LoopTime.moc"
