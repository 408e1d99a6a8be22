// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datetime/NumberText.h"
#include "support/TestMain.h"

#include <QObject>
#include <QTest>

// Table-driven checks of two number formatters: NumberText pads integers with zeros,
// TwoDecimalText writes a double with two decimals. Qt Test fills a table from a _data slot and
// runs the slot of the same name once per row.
class TestNumberText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void padsToMinimumDigits_data();
    void padsToMinimumDigits();
    void twoDecimalsRoundLikePrintf_data();
    void twoDecimalsRoundLikePrintf();
};

void TestNumberText::padsToMinimumDigits_data() {
    QTest::addColumn<qint64>("value");
    QTest::addColumn<int>("minimumDigits");
    QTest::addColumn<QString>("expected");

    QTest::newRow("one digit padded") << qint64{7} << 2 << "07";
    QTest::newRow("zero padded") << qint64{0} << 2 << "00";
    QTest::newRow("exact width") << qint64{59} << 2 << "59";
    QTest::newRow("year") << qint64{2023} << 4 << "2023";
    // The digit count is a lower bound, not a width, so longer numbers must come out whole.
    QTest::newRow("longer than minimum is not cut") << qint64{2023} << 2 << "2023";
    QTest::newRow("five digits of zero") << qint64{0} << 5 << "00000";
    QTest::newRow("minutes in the value box") << qint64{1441} << 5 << "01441";
    QTest::newRow("six digits in a five-digit box") << qint64{123456} << 5 << "123456";
    QTest::newRow("year past 9999") << qint64{10000} << 4 << "10000";
    QTest::newRow("no padding asked") << qint64{-3} << 0 << "-3";
    // 4294967296 is 2 to the power of 32: cut to 32 bits it would be 0 and come out as "00".
    QTest::newRow("beyond 32 bits") << qint64{4294967296} << 2 << "4294967296";
}

void TestNumberText::padsToMinimumDigits() {
    QFETCH(qint64, value);
    QFETCH(int, minimumDigits);
    QFETCH(QString, expected);

    QCOMPARE(NumberText(value, minimumDigits), expected);
}

void TestNumberText::twoDecimalsRoundLikePrintf_data() {
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("expected");

    QTest::newRow("whole minutes") << 5400 / 60.0 << "90.00";
    QTest::newRow("one and a half hours") << 5400 / 3600.0 << "1.50";
    QTest::newRow("repeating fraction") << 2997 / 3600.0 << "0.83";
    // 450 / 3600 is 0.125, which a double holds exactly. Rounding half up would give 0.13; half to
    // even gives 0.12.
    QTest::newRow("exact tie goes to the even digit") << 450 / 3600.0 << "0.12";
    QTest::newRow("exact tie upwards to even") << 1350 / 3600.0 << "0.38";
    // The nearest double to 0.005 lies slightly above it, so this is no tie and rounds up.
    QTest::newRow("just above a tie in binary") << 0.005 << "0.01";
    QTest::newRow("large") << 1e12 / 60.0 << "16666666666.67";
}

void TestNumberText::twoDecimalsRoundLikePrintf() {
    QFETCH(double, value);
    QFETCH(QString, expected);

    QCOMPARE(TwoDecimalText(value), expected);
}

VANTOREL_TEST_CLASS(TestNumberText)

#include "tst_NumberText.moc"
