// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DateTimeTestTypes.h"
#include "datetime/TimeText.h"
#include "support/TestMain.h"

#include <QObject>
#include <QTest>

// Checks how NowText turns a clock reading and a mode word into text. The clock is passed in as a
// LocalTime, so the expected strings are fixed and do not depend on when the test runs.
class TestTimeText : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void formsOfTheClock_data();
    void formsOfTheClock();
};

void TestTimeText::formsOfTheClock_data() {
    QTest::addColumn<LocalTime>("now");
    QTest::addColumn<QString>("mode");
    QTest::addColumn<QString>("expected");

    // Month, hour, minute and second have one digit here, or two in the minute's case, so a
    // missing zero would show.
    const LocalTime morning{2023, 9, 27, 9, 10, 3};
    QTest::newRow("date") << morning << "date"
                          << "2023-09-27";
    QTest::newRow("time") << morning << "time"
                          << "09.10.03";
    QTest::newRow("datetime") << morning << "datetime"
                              << "2023-09-27_09.10.03";
    QTest::newRow("time with colons") << morning << "timewc"
                                      << "09:10:03";
    // Mode words are case-sensitive: "DateTime" does not match "datetime", yet gives the same
    // text, as the fallback for an unknown word.
    QTest::newRow("unknown mode gives the stamp") << morning << "DateTime"
                                                  << "2023-09-27_09.10.03";
    QTest::newRow("first second of a year") << LocalTime{2024, 1, 1, 0, 0, 0} << "datetime"
                                            << "2024-01-01_00.00.00";
    QTest::newRow("last second of a year") << LocalTime{2023, 12, 31, 23, 59, 59} << "datetime"
                                           << "2023-12-31_23.59.59";
    // The year is padded to four digits but not cut to them.
    QTest::newRow("five-digit year keeps its digits")
        << LocalTime{10000, 1, 2, 3, 4, 5} << "datetime"
        << "10000-01-02_03.04.05";
}

void TestTimeText::formsOfTheClock() {
    QFETCH(LocalTime, now);
    QFETCH(QString, mode);
    QFETCH(QString, expected);

    QCOMPARE(NowText(mode, now), expected);
}

VANTOREL_TEST_CLASS(TestTimeText)

#include "tst_TimeText.moc"
