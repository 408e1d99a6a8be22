// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/DialogInput.h"
#include "support/TestMain.h"
#include "ui/CColoredLabel.h"
#include "ui/Looks.h"

#include <QObject>

// Drives the plus, minus and loop buttons with mouse events and reads the result from the date and
// time fields, the labels and the info list. One table covers single clicks and their bounds. Two
// tests hold a button down and move time on with harness.ticks(), so the repeat is counted in
// ticks, not in real time. The harness has to be started before fields are set or buttons clicked.
class TestStepButtonsDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this first and then runs the test of the same name once per row.
    void buttonsStepTheirFields_data();
    void buttonsStepTheirFields();
    void loopButtonReportsAndShowsTheLoopTime();
    void heldButtonRepeatsAfterSixTicksWhileThePointerStays();
    void heldButtonStopsForGoodWhenThePointerLeaves();
};

using namespace DialogInput;

void TestStepButtonsDialog::buttonsStepTheirFields_data() {
    QTest::addColumn<QStringList>("before");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QStringList>("after");

    const auto fields = [](const char *text) {
        return QString::fromLatin1(text).split(' ');
    };
    QTest::newRow("hour carries into the new year")
        << fields("2023 12 31 23 40 50") << "hourPlusButton" << fields("2024 01 01 00 40 50");
    QTest::newRow("hour carries into a leap day")
        << fields("2024 02 28 23 00 00") << "hourPlusButton" << fields("2024 02 29 00 00 00");
    // The fields can hold a day that April does not have; one hour on still lands on 1 May, not on
    // 2 May.
    QTest::newRow("hour carries out of April 31")
        << fields("2024 04 31 23 00 00") << "hourPlusButton" << fields("2024 05 01 00 00 00");
    QTest::newRow("hour minus does not borrow")
        << fields("2024 04 30 00 00 00") << "hourMinusButton" << fields("2024 04 30 00 00 00");
    // February 2023 has 28 days, so 28 is the upper bound, and the day button stops there where
    // the hour button would carry.
    QTest::newRow("day bound from the month")
        << fields("2023 02 28 10 00 00") << "dayPlusButton" << fields("2023 02 28 10 00 00");
    QTest::newRow("minute does not wrap")
        << fields("2023 02 28 10 59 00") << "minutePlusButton" << fields("2023 02 28 10 59 00");
    QTest::newRow("month does not carry")
        << fields("2023 12 28 10 00 00") << "monthPlusButton" << fields("2023 12 28 10 00 00");
    // Minus on 2020 gives 2022, not 2019: a year under the bound is raised to it even by the minus
    // button.
    QTest::newRow("year below the step bound jumps up")
        << fields("2020 01 01 00 00 00") << "yearMinusButton" << fields("2022 01 01 00 00 00");
    QTest::newRow("second down") << fields("2023 01 01 00 00 59") << "secondMinusButton"
                                 << fields("2023 01 01 00 00 58");
}

void TestStepButtonsDialog::buttonsStepTheirFields() {
    QFETCH(QStringList, before);
    QFETCH(QString, button);
    QFETCH(QStringList, after);

    DialogHarness harness;
    harness.start();
    SetFields(harness, before);
    const int lines = int(harness.infoLines().size());
    Click(harness, qPrintable(button));
    QCOMPARE(Fields(harness), after);
    QCOMPARE(harness.infoLines().size(), lines);
}

void TestStepButtonsDialog::loopButtonReportsAndShowsTheLoopTime() {
    DialogHarness harness;
    harness.start();
    Click(harness, "loopButton");
    QCOMPARE(harness.lastInfoText(), "The 'Loop' button was pressed.");
    QCOMPARE(harness.child<CColoredLabel>("remainingTitleLabel")->labelText(), "Loop Time [sec]");
    QCOMPARE(harness.child<CColoredLabel>("remainingValueLabel")->labelText(), "01");
    harness.ticks(6);
    QCOMPARE(harness.child<CColoredLabel>("remainingTitleLabel")->labelText(), "Remainig Seconds");
}

void TestStepButtonsDialog::heldButtonRepeatsAfterSixTicksWhileThePointerStays() {
    DialogHarness harness;
    harness.start();
    SetFields(harness, {"2023", "09", "27", "09", "10", "03"});
    auto *plus = harness.child<QPushButton>("minutePlusButton");
    auto *minute = harness.child<QLineEdit>("minuteEdit");
    // The repeat depends on the pointer staying over the button, so the cursor itself is placed
    // there, besides the position given to the press.
    QCursor::setPos(plus->mapToGlobal(plus->rect().center()));

    QWindow *window = harness.dialog->windowHandle();
    QTest::mousePress(window, Qt::LeftButton, {}, CentreInWindow(harness, plus));
    // Pressing alone steps nothing, and five ticks are too few. The sixth gives 11, then each tick
    // steps once: three more give 14.
    harness.ticks(5);
    QCOMPARE(minute->text(), "10");
    harness.ticks(1);
    QCOMPARE(minute->text(), "11");
    harness.ticks(3);
    QCOMPARE(minute->text(), "14");
    // The release is also a click, which steps once more.
    QTest::mouseRelease(window, Qt::LeftButton, {}, CentreInWindow(harness, plus));
    QCOMPARE(minute->text(), "15");
    harness.ticks(4);
    QCOMPARE(minute->text(), "15");
}

void TestStepButtonsDialog::heldButtonStopsForGoodWhenThePointerLeaves() {
    DialogHarness harness;
    harness.start();
    SetFields(harness, {"2023", "09", "27", "09", "10", "30"});
    auto *minus = harness.child<QPushButton>("secondMinusButton");
    auto *second = harness.child<QLineEdit>("secondEdit");
    const QPoint onButton = minus->mapToGlobal(minus->rect().center());
    QCursor::setPos(onButton);

    QTest::mousePress(harness.dialog->windowHandle(), Qt::LeftButton, {},
                      CentreInWindow(harness, minus));
    // Ticks six and seven step from 30 to 29 and 28.
    harness.ticks(7);
    QCOMPARE(second->text(), "28");
    QCursor::setPos(harness.dialog->mapToGlobal(QPoint(3, 3)));
    // The move reaches the button through the event loop. Waiting for the hover colour to go makes
    // sure that the button has seen the pointer leave before the next tick.
    QTRY_VERIFY(minus->palette().color(QPalette::Button) != HoverFaceColor);
    harness.ticks(1);
    // The mouse button is still down, yet coming back does not resume the repeat; had it gone on,
    // these five ticks would have led to 23.
    QCursor::setPos(onButton);
    QCoreApplication::processEvents();
    harness.ticks(5);
    QCOMPARE(second->text(), "28");
}

VANTOREL_TEST_CLASS(TestStepButtonsDialog)

#include "tst_StepButtonsDialog.moc"
