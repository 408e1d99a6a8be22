// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/HeldStep.h"
#include "support/TestMain.h"

#include <QObject>
#include <QTest>

class TestHeldStep : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void repeatsWhileHeld_data();
    void repeatsWhileHeld();
    void aNewPressStartsItsOwnDelay();
};

namespace {

constexpr int PressTick = 40;
const Step MinusHour{Field::Hour, -1};

} // namespace

// Each character of `held` stands for one tick after the press: 'h' the button is still held,
// 'r' it was let go before that tick (by the mouse button, or by the pointer leaving it). Each
// character of `steps` tells whether that tick steps ('x') or not ('.').
void TestHeldStep::repeatsWhileHeld_data() {
    QTest::addColumn<QString>("held");
    QTest::addColumn<QString>("steps");

    QTest::newRow("held still") << "hhhhhhhhhh"
                                << ".....xxxxx";
    QTest::newRow("let go before the first repetition") << "hhrhhhhhhh"
                                                        << "..........";
    QTest::newRow("let go after the first repetition stops for good") << "hhhhhhhrhhhhh"
                                                                      << ".....xx......";
    QTest::newRow("let go on the first repetition's tick") << "hhhhhrhhhh"
                                                           << "..........";
}

void TestHeldStep::repeatsWhileHeld() {
    QFETCH(QString, held);
    QFETCH(QString, steps);

    HeldStep step;
    step.press(MinusHour, PressTick);
    QString stepped;
    for (qsizetype index = 0; index < held.size(); ++index) {
        if (held.at(index) == u'r') {
            step.release();
        }
        const std::optional<Step> due = step.due(PressTick + 1 + static_cast<int>(index));
        QVERIFY(!due || *due == MinusHour);
        stepped.append(due ? u'x' : u'.');
    }

    QCOMPARE(stepped, steps);
}

// A second press, of another button, counts its delay from its own tick.
void TestHeldStep::aNewPressStartsItsOwnDelay() {
    HeldStep step;
    step.press(MinusHour, PressTick);
    step.release();
    const Step plusLoop{std::nullopt, 1};
    step.press(plusLoop, PressTick + 3);

    QCOMPARE(step.due(PressTick + HeldStep::RepeatDelayTicks), std::nullopt);
    QCOMPARE(step.due(PressTick + 3 + HeldStep::RepeatDelayTicks), plusLoop);
    QCOMPARE(step.due(PressTick + 4 + HeldStep::RepeatDelayTicks), plusLoop);
}

VANTOREL_TEST_CLASS(TestHeldStep)

#include "tst_HeldStep.moc"
