// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DateTimeTestTypes.h"
#include "datetime/Calendar.h"
#include "support/TestMain.h"

#include <QDate>
#include <QObject>
#include <QTest>

// Checks the arithmetic that turns a LocalTime into a number of seconds counted from the start of
// 2022. Fixed totals pin SecondsSinceOrigin at chosen dates, and differences and equalities then
// test its boundaries without further totals. DaysInMonth has its own table, and SecondsClock is
// held against SecondsSinceOrigin, so an error in the latter would pass unnoticed in that last
// test.
class TestCalendar : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void secondsSinceOrigin_data();
    void secondsSinceOrigin();
    void consecutiveSecondsDifferByOne_data();
    void consecutiveSecondsDifferByOne();
    void partsBeyondTheirRangeRunOn_data();
    void partsBeyondTheirRangeRunOn();
    void gregorianYearLengths_data();
    void gregorianYearLengths();
    void daysInMonth_data();
    void daysInMonth();
    void clockCountsEveryReadingAlike();
};

void TestCalendar::secondsSinceOrigin_data() {
    QTest::addColumn<LocalTime>("time");
    QTest::addColumn<qint64>("expected");

    QTest::newRow("origin") << LocalTime{2022, 1, 1, 0, 0, 0} << qint64{0};
    // 365 days of 2022 and 269 of 2023 make 634 days, or 54777600 seconds; 9:10:03 adds 33003.
    QTest::newRow("worked example") << LocalTime{2023, 9, 27, 9, 10, 3} << qint64{54810603};
    // 730 days for two common years, then 31 and 29, make 790 days of 86400 seconds.
    QTest::newRow("after a leap day") << LocalTime{2024, 3, 1, 0, 0, 0} << qint64{68256000};
    QTest::newRow("after a common February") << LocalTime{2025, 3, 1, 0, 0, 0} << qint64{99792000};
    // 2147483647 is the largest signed 32-bit number; the next row fails if any step of the sum is
    // kept in 32 bits.
    QTest::newRow("last second of 32 bits")
        << LocalTime{2090, 1, 19, 3, 14, 7} << qint64{2147483647};
    QTest::newRow("first second past 32 bits")
        << LocalTime{2090, 1, 19, 3, 14, 8} << qint64{2147483648};
    // Only the 151 days from January to May count, so the result equals that of 1 June 2022 and is
    // not negative.
    QTest::newRow("a year before the origin adds no years")
        << LocalTime{2021, 6, 1, 0, 0, 0} << qint64{13046400};
    // QDate supplies the expected days independently: 79 years with 19 leap days, 2096 being the
    // last leap year among them, give 28854.
    QTest::newRow("a year 2100 has no leap day")
        << LocalTime{2101, 1, 1, 0, 0, 0}
        << qint64{(QDate(2022, 1, 1).daysTo(QDate(2101, 1, 1))) * 86400};
}

void TestCalendar::secondsSinceOrigin() {
    QFETCH(LocalTime, time);
    QFETCH(qint64, expected);

    QCOMPARE(SecondsSinceOrigin(time), expected);
}

void TestCalendar::consecutiveSecondsDifferByOne_data() {
    QTest::addColumn<LocalTime>("before");
    QTest::addColumn<LocalTime>("after");

    QTest::newRow("hour") << LocalTime{2023, 9, 27, 9, 59, 59} << LocalTime{2023, 9, 27, 10, 0, 0};
    QTest::newRow("day") << LocalTime{2023, 9, 27, 23, 59, 59} << LocalTime{2023, 9, 28, 0, 0, 0};
    QTest::newRow("month") << LocalTime{2023, 4, 30, 23, 59, 59} << LocalTime{2023, 5, 1, 0, 0, 0};
    QTest::newRow("year") << LocalTime{2023, 12, 31, 23, 59, 59} << LocalTime{2024, 1, 1, 0, 0, 0};
    QTest::newRow("leap day") << LocalTime{2024, 2, 29, 23, 59, 59}
                              << LocalTime{2024, 3, 1, 0, 0, 0};
    // 2100 is divisible by 100 but not by 400, so 1 March follows 28 February directly.
    QTest::newRow("century without leap day")
        << LocalTime{2100, 2, 28, 23, 59, 59} << LocalTime{2100, 3, 1, 0, 0, 0};
}

void TestCalendar::consecutiveSecondsDifferByOne() {
    QFETCH(LocalTime, before);
    QFETCH(LocalTime, after);

    QCOMPARE(SecondsSinceOrigin(after) - SecondsSinceOrigin(before), qint64{1});
}

void TestCalendar::partsBeyondTheirRangeRunOn_data() {
    QTest::addColumn<LocalTime>("written");
    QTest::addColumn<LocalTime>("meant");

    // February 2024 has 29 days, so day 31 lies two days past its end, on 2 March.
    QTest::newRow("day 31 of February")
        << LocalTime{2024, 2, 31, 0, 0, 0} << LocalTime{2024, 3, 2, 0, 0, 0};
    QTest::newRow("day 31 of April")
        << LocalTime{2023, 4, 31, 12, 0, 0} << LocalTime{2023, 5, 1, 12, 0, 0};
    QTest::newRow("month 13") << LocalTime{2023, 13, 5, 0, 0, 0} << LocalTime{2024, 1, 5, 0, 0, 0};
    // Month 0 is the month before January, and so December of the year before.
    QTest::newRow("month 0") << LocalTime{2023, 0, 5, 0, 0, 0} << LocalTime{2022, 12, 5, 0, 0, 0};
    QTest::newRow("hour 24") << LocalTime{2023, 9, 27, 24, 0, 0} << LocalTime{2023, 9, 28, 0, 0, 0};
}

void TestCalendar::partsBeyondTheirRangeRunOn() {
    QFETCH(LocalTime, written);
    QFETCH(LocalTime, meant);

    QCOMPARE(SecondsSinceOrigin(written), SecondsSinceOrigin(meant));
}

void TestCalendar::gregorianYearLengths_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("days");

    QTest::newRow("common") << 2023 << 365;
    QTest::newRow("leap") << 2024 << 366;
    QTest::newRow("century") << 2100 << 365;
    QTest::newRow("fourth century") << 2400 << 366;
    // The count here is far beyond 32 bits, at about two million million seconds, and the test
    // also asks for year 65536 to find the end.
    QTest::newRow("largest field value") << 65535 << 365;
}

void TestCalendar::gregorianYearLengths() {
    QFETCH(int, year);
    QFETCH(int, days);

    // Measures the year from its first second to the first second of the next, so a leap day shows
    // as 86400 seconds more.
    const qint64 start = SecondsSinceOrigin({year, 1, 1, 0, 0, 0});
    const qint64 end = SecondsSinceOrigin({year + 1, 1, 1, 0, 0, 0});
    QCOMPARE(end - start, qint64{days} * 86400);
}

void TestCalendar::daysInMonth_data() {
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("month");
    QTest::addColumn<int>("days");

    QTest::newRow("January") << 2023 << 1 << 31;
    QTest::newRow("common February") << 2023 << 2 << 28;
    QTest::newRow("leap February") << 2024 << 2 << 29;
    QTest::newRow("February of a century") << 2100 << 2 << 28;
    QTest::newRow("February of a fourth century") << 2000 << 2 << 29;
    QTest::newRow("April") << 2023 << 4 << 30;
    QTest::newRow("December") << 2023 << 12 << 31;
    // DaysInMonth answers 30 for a month outside 1 to 12. It does not carry the month into the
    // neighbouring year as SecondsSinceOrigin does.
    QTest::newRow("month 0") << 2023 << 0 << 30;
    QTest::newRow("month 13") << 2023 << 13 << 30;
}

void TestCalendar::daysInMonth() {
    QFETCH(int, year);
    QFETCH(int, month);
    QFETCH(int, days);

    QCOMPARE(DaysInMonth(year, month), days);
}

// The clock keeps the count of the current hour; a reading in another hour, whether
// later, earlier or on another day at the same hour, must not reuse it.
void TestCalendar::clockCountsEveryReadingAlike() {
    // The order matters. The four readings at 10:00:00 change first the day, then the month, then
    // the year, so a clock comparing only the hour would fail. The last reading goes back to an
    // hour counted before.
    const QList<LocalTime> readings{
        {2022, 1, 1, 0, 30, 0}, // the hour the clock starts out with
        {2023, 9, 27, 9, 10, 3},    {2023, 9, 27, 9, 59, 59}, {2023, 9, 27, 10, 0, 0},
        {2023, 9, 28, 10, 0, 0},    {2023, 10, 28, 10, 0, 0}, {2024, 10, 28, 10, 0, 0},
        {2023, 12, 31, 23, 59, 59}, {2024, 1, 1, 0, 0, 0},    {2023, 9, 27, 9, 10, 4},
    };
    // One clock serves all readings; a fresh one for each would have no earlier hour to reuse by
    // mistake.
    SecondsClock clock;
    for (const LocalTime &reading : readings) {
        QCOMPARE(clock.secondsAt(reading), SecondsSinceOrigin(reading));
    }
}

// The .moc file is included below because the class with Q_OBJECT is declared in this source file
// and not in a header.
VANTOREL_TEST_CLASS(TestCalendar)

#include "tst_Calendar.moc"
