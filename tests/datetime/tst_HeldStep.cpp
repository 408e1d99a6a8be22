// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datetime/HeldStep.h"
#include "support/TestMain.h"

#include <QObject>
#include <QTest>

// Checks the repetition of a step while a button is held down. PressHeldButton notes the button
// and the tick, HeldButtonStepDue is then asked once per tick with the button under the pointer,
// and ReleaseHeldButton ends it. The state passes from call to call, so the ticks have to be asked
// for in order; a slot or row starts with a fresh one.
class TestHeldStep : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void repeatsWhileHeld_data();
    void repeatsWhileHeld();
    void releaseStopsTheRepetition();
};

namespace {

constexpr int PressedRecord = 3;
// Not 0, so that code counting from tick 0 instead of from the press would fail.
constexpr int PressTick = 40;

} // namespace

// Each character of pointer stands for one tick after the press: 'p' the pointer is
// on the pressed button, 'o' on another button, '-' on no button. Each character of
// steps tells whether that tick steps the pressed button ('x') or not ('.').
void TestHeldStep::repeatsWhileHeld_data() {
    QTest::addColumn<QString>("pointer");
    QTest::addColumn<QString>("steps");

    // Ticks 41 to 45 bring no step; from tick 46, the sixth after the press, a step is due on each
    // tick.
    QTest::newRow("held still") << "pppppppppp"
                                << ".....xxxxx";
    // Leaving the button at tick 43 ends the repetition for this press; coming back does not start
    // it again.
    QTest::newRow("off before the first repetition cancels it") << "pp-ppppppp"
                                                                << "..........";
    QTest::newRow("onto another button before the first repetition") << "ppopppppp"
                                                                     << ".........";
    // Steps come at ticks 46 and 47, then the pointer leaves at 48 and its return changes nothing.
    QTest::newRow("off after the first repetition stops for good") << "ppppppp-ppppp"
                                                                   << ".....xx......";
    // The pointer is away at tick 46, just when the first step would be due, so no step follows at
    // all.
    QTest::newRow("off on the first repetition's tick") << "ppppp-pppp"
                                                        << "..........";
}

void TestHeldStep::repeatsWhileHeld() {
    QFETCH(QString, pointer);
    QFETCH(QString, steps);

    HeldButtonState state;
    PressHeldButton(state, PressedRecord, PressTick);
    QString stepped;
    for (qsizetype index = 0; index < pointer.size(); ++index) {
        const QChar where = pointer.at(index);
        // Another button is a different record number, here 4, while nullopt stands for no button
        // at all.
        const std::optional<int> underPointer =
            where == u'p' ? std::optional<int>(PressedRecord)
                          : (where == u'o' ? std::optional<int>(PressedRecord + 1) : std::nullopt);
        // Index 0 is the first tick after the press, 41.
        const std::optional<int> due =
            HeldButtonStepDue(state, PressTick + 1 + static_cast<int>(index), underPointer);
        // A step that is due has to name the pressed button, even if the pointer is elsewhere.
        QVERIFY(!due || *due == PressedRecord);
        stepped.append(due ? u'x' : u'.');
    }

    QCOMPARE(stepped, steps);
}

void TestHeldStep::releaseStopsTheRepetition() {
    HeldButtonState state;
    PressHeldButton(state, PressedRecord, PressTick);
    ReleaseHeldButton(state);

    for (int tick = PressTick + 1; tick <= PressTick + 10; ++tick) {
        // The pointer stays on the button for ten ticks. Without the release, steps would be due
        // from the sixth.
        QCOMPARE(HeldButtonStepDue(state, tick, PressedRecord), std::nullopt);
    }
    // After the release -1 marks that no button is pressed.
    QCOMPARE(state.pressedRecord, -1);
}

VANTOREL_TEST_CLASS(TestHeldStep)

#include "tst_HeldStep.moc"
