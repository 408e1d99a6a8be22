// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DateTimeTestTypes.h"
#include "datetime/Calendar.h"
#include "datetime/EventDistance.h"
#include "support/TestMain.h"
#include "texts/TextTables.h"

#include <QObject>
#include <QTest>
#include <QTimeZone>

// Checks the way from the texts of the event fields to the distance shown to the user:
// EventSeconds turns texts and a time zone into a count of seconds, SplitDistance breaks a
// distance into units, RoundedMinutes rounds it, and DistanceLine words the split result. QTest
// calls a slot ending in _data first to fill a table, then runs the slot of the same name once per
// row, where QFETCH reads the columns by name. The slots share no members, so none depends on what
// another left behind.
class TestEventDistance : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void distanceFromTheClock_data();
    void distanceFromTheClock();
    void timesTheClocksSkipHaveNoCount_data();
    void timesTheClocksSkipHaveNoCount();
    void splitsIntoFixedUnits_data();
    void splitsIntoFixedUnits();
    void roundsToMinutes_data();
    void roundsToMinutes();
    void distanceLine();
};

// Makes the type known to QMetaType, through which a data column stores its values and QFETCH gets
// them back.
Q_DECLARE_METATYPE(DistanceParts)

void TestEventDistance::distanceFromTheClock_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<LocalTime>("clock");
    QTest::addColumn<QStringList>("fields");
    // The columns are filled by position, and QTest checks the type of a value against its column
    // at run time. A plain int would not match here, hence the qint64{...} in the rows.
    QTest::addColumn<qint64>("distance");

    const QByteArray utc("UTC");
    const LocalTime morning{2023, 9, 27, 9, 10, 3};
    // From 09:10:03 to 10:00:00 are 49 minutes and 57 seconds: 49 * 60 + 57 = 2997.
    QTest::newRow("same hour") << utc << morning
                               << QStringList{"2023", "09", "27", "10", "00", "00"} << qint64{2997};
    // 454 days and 8:49:57 lie between the two: 454 * 86400 + 31797 = 39257397.
    QTest::newRow("next Christmas")
        << utc << morning << QStringList{"2024", "12", "24", "18", "00", "00"} << qint64{39257397};
    QTest::newRow("now is no distance")
        << utc << morning << QStringList{"2023", "09", "27", "09", "10", "03"} << qint64{0};
    // An event in the past has a negative distance; it is neither clamped to 0 nor refused.
    QTest::newRow("a second ago") << utc << morning
                                  << QStringList{"2023", "09", "27", "09", "10", "02"}
                                  << qint64{-1};
    // Leading zeros do not change a value: "009" is hour 9 in decimal, so the event is one second
    // after 09:10:03.
    QTest::newRow("texts read as numbers")
        << utc << morning << QStringList{"2023", "9", "27", "009", "10", "4"} << qint64{1};
    // December 31 to March 1 takes 1 + 31 + 29 days, 61 in all, because 2024 has a February 29.
    QTest::newRow("over a leap day")
        << utc << LocalTime{2023, 12, 31, 12, 0, 0}
        << QStringList{"2024", "03", "01", "12", "00", "00"} << qint64{61 * 86400};
    // 2100 is divisible by 100 but not by 400, so it has no February 29 and March 1 begins one
    // second later.
    QTest::newRow("over February of a century")
        << utc << LocalTime{2100, 2, 28, 23, 59, 59}
        << QStringList{"2100", "03", "01", "00", "00", "00"} << qint64{1};
    QTest::newRow("from 2089 to 2091")
        << utc << LocalTime{2089, 12, 31, 0, 0, 0}
        << QStringList{"2091", "12", "31", "00", "00", "00"} << qint64{730 * 86400};

    // Real seconds pass across a change of the clocks. Berlin: 2024-03-31 02:00 CET becomes
    // 03:00 CEST, 2024-10-27 03:00 CEST becomes 02:00 CET. New York: 2024-03-10 02:00 EST
    // becomes 03:00 EDT, 2024-11-03 02:00 EDT becomes 01:00 EST.
    const QByteArray berlin("Europe/Berlin");
    const QByteArray newYork("America/New_York");
    // Offsets from UTC in seconds, east positive. As the last value of a LocalTime they tell which
    // of two equal clock readings is meant.
    constexpr int cest = 7200;
    constexpr int cet = 3600;
    constexpr int edt = -4 * 3600;
    constexpr int est = -5 * 3600;
    // 34 seconds remain until 02:00:00, which is already 03:00:00 CEST, and 10 more follow: 44
    // seconds, although the readings differ by an hour more.
    QTest::newRow("Berlin, over the skipped hour")
        << berlin << LocalTime{2024, 3, 31, 1, 59, 26, cet}
        << QStringList{"2024", "03", "31", "03", "00", "10"} << qint64{44};
    QTest::newRow("Berlin, into the repeated hour, first time")
        << berlin << LocalTime{2024, 10, 27, 1, 59, 50, cest}
        << QStringList{"2024", "10", "27", "02", "00", "10"} << qint64{20};
    // 10 seconds end the first pass of the hour, 3600 make up the second, and 10 follow after
    // 03:00:00: 3620. The next row starts in the second pass and so lacks the 3600.
    QTest::newRow("Berlin, over the repeated hour")
        << berlin << LocalTime{2024, 10, 27, 2, 59, 50, cest}
        << QStringList{"2024", "10", "27", "03", "00", "10"} << qint64{3620};
    QTest::newRow("Berlin, from the repeated hour's second time")
        << berlin << LocalTime{2024, 10, 27, 2, 59, 50, cet}
        << QStringList{"2024", "10", "27", "03", "00", "10"} << qint64{20};
    QTest::newRow("New York, over the skipped hour")
        << newYork << LocalTime{2024, 3, 10, 1, 59, 30, est}
        << QStringList{"2024", "03", "10", "03", "00", "30"} << qint64{60};
    QTest::newRow("New York, within the repeated hour, first time")
        << newYork << LocalTime{2024, 11, 3, 1, 30, 0, edt}
        << QStringList{"2024", "11", "03", "01", "45", "00"} << qint64{900};
    // The clock shows the time again: the next time it does is meant.
    QTest::newRow("New York, the first time has passed in the second")
        << newYork << LocalTime{2024, 11, 3, 1, 30, 0, est}
        << QStringList{"2024", "11", "03", "01", "45", "00"} << qint64{900};
    // 02:30 CEST went by 40 minutes before this clock reading, but 02:30 CET is still 20 minutes
    // ahead, so the result is 1200 and not -2400.
    QTest::newRow("Berlin, after the repeated hour's first time")
        << berlin << LocalTime{2024, 10, 27, 2, 10, 0, cet}
        << QStringList{"2024", "10", "27", "02", "30", "00"} << qint64{1200};
    // With no later 02:30 left, the second one counts, 10 minutes ago. The first would give -4200.
    QTest::newRow("Berlin, both times passed")
        << berlin << LocalTime{2024, 10, 27, 2, 40, 0, cet}
        << QStringList{"2024", "10", "27", "02", "30", "00"} << qint64{-600};
    // Both ends are in EST, so the hour lost in March and the hour gained in November cancel out
    // and 240 whole days of 86400 seconds remain.
    QTest::newRow("New York, a day over both changes of the year")
        << newYork << LocalTime{2024, 3, 9, 12, 0, 0, est}
        << QStringList{"2024", "11", "04", "12", "00", "00"}
        << qint64{QDate(2024, 3, 9).daysTo(QDate(2024, 11, 4)) * 86400};
}

// Compares differences rather than absolute counts. This needs SecondsClock and EventSeconds to
// count from the same origin, but does not depend on which origin that is.
void TestEventDistance::distanceFromTheClock() {
    QFETCH(QByteArray, zone);
    QFETCH(LocalTime, clock);
    QFETCH(QStringList, fields);
    QFETCH(qint64, distance);

    const QTimeZone timeZone(zone);
    // Stops the row here if the time zone data has no such zone, so that a missing zone does not
    // show up as a wrong distance.
    QVERIFY(timeZone.isValid());
    const qint64 clockSeconds = SecondsClock().secondsAt(clock);
    const std::optional<qint64> event =
        EventSeconds(FieldTextsFrom(fields), timeZone, clockSeconds);
    // QVERIFY returns from the slot when it fails, so the optional is not dereferenced while
    // empty.
    QVERIFY(event);
    QCOMPARE(*event - clockSeconds, distance);
}

void TestEventDistance::timesTheClocksSkipHaveNoCount_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<bool>("exists");

    // The skipped hour is closed at its start and open at its end: 02:00:00 to 02:59:59 do not
    // exist, while 01:59:59 does.
    QTest::newRow("Berlin, first second skipped")
        << QByteArray("Europe/Berlin") << QStringList{"2024", "03", "31", "02", "00", "00"}
        << false;
    QTest::newRow("Berlin, last second skipped")
        << QByteArray("Europe/Berlin") << QStringList{"2024", "03", "31", "02", "59", "59"}
        << false;
    QTest::newRow("Berlin, the second before")
        << QByteArray("Europe/Berlin") << QStringList{"2024", "03", "31", "01", "59", "59"} << true;
    // A reading that occurs twice is ambiguous but still has a count, unlike one that does not
    // occur.
    QTest::newRow("Berlin, the repeated hour")
        << QByteArray("Europe/Berlin") << QStringList{"2024", "10", "27", "02", "30", "00"} << true;
    QTest::newRow("New York, skipped")
        << QByteArray("America/New_York") << QStringList{"2024", "03", "10", "02", "30", "00"}
        << false;
    // The same date as in the Berlin rows, which shows that the zone and not the date makes a time
    // disappear.
    QTest::newRow("UTC skips nothing")
        << QByteArray("UTC") << QStringList{"2024", "03", "31", "02", "30", "00"} << true;
}

void TestEventDistance::timesTheClocksSkipHaveNoCount() {
    QFETCH(QByteArray, zone);
    QFETCH(QStringList, fields);
    QFETCH(bool, exists);

    // Just the presence of a count is compared, so the clock reading of 0 serves all rows.
    QCOMPARE(EventSeconds(FieldTextsFrom(fields), QTimeZone(zone), 0).has_value(), exists);
}

// The units have fixed lengths, whatever the calendar says: a year is 365 days and a month 30. A
// distance therefore splits the same way wherever it starts.
void TestEventDistance::splitsIntoFixedUnits_data() {
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<DistanceParts>("parts");

    constexpr qint64 day = 86400;
    QTest::newRow("one second") << qint64{1} << DistanceParts{0, 0, 0, 0, 0, 1};
    QTest::newRow("minutes and seconds") << qint64{2997} << DistanceParts{0, 0, 0, 0, 49, 57};
    QTest::newRow("one day") << day << DistanceParts{0, 0, 1, 0, 0, 0};
    QTest::newRow("40 days") << 40 * day << DistanceParts{0, 1, 10, 0, 0, 0};
    // 363 days fall short of a year, and 363 = 12 * 30 + 3, so the months can reach 12 and do not
    // carry into a year.
    QTest::newRow("363 days") << 363 * day << DistanceParts{0, 12, 3, 0, 0, 0};
    QTest::newRow("365 days") << 365 * day << DistanceParts{1, 0, 0, 0, 0, 0};
    // 454 days are 365 + 2 * 30 + 29, which gives 1 year, 2 months and 29 days; the rest of 31797
    // seconds is 8:49:57.
    QTest::newRow("every unit") << qint64{39257397} << DistanceParts{1, 2, 29, 8, 49, 57};
    // 3153600000 seconds exceed the largest signed 32-bit value, 2147483647, so the split has to
    // work in 64 bits.
    QTest::newRow("past 32 bits") << 100 * 365 * day << DistanceParts{100, 0, 0, 0, 0, 0};
}

void TestEventDistance::splitsIntoFixedUnits() {
    QFETCH(qint64, seconds);
    QFETCH(DistanceParts, parts);

    QCOMPARE(SplitDistance(seconds), parts);
}

// Rounds to the nearest minute with the half going up: 29 seconds give 0 and 30 give 1. In the
// last row 39257397 is 654289 * 60 + 57, which rounds to 654290.
void TestEventDistance::roundsToMinutes_data() {
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<qint64>("minutes");

    QTest::newRow("one second") << qint64{1} << qint64{0};
    QTest::newRow("29 seconds") << qint64{29} << qint64{0};
    QTest::newRow("30 seconds round up") << qint64{30} << qint64{1};
    QTest::newRow("49:57") << qint64{2997} << qint64{50};
    QTest::newRow("one day") << qint64{86400} << qint64{1440};
    QTest::newRow("many months") << qint64{39257397} << qint64{654290};
}

void TestEventDistance::roundsToMinutes() {
    QFETCH(qint64, seconds);
    QFETCH(qint64, minutes);

    QCOMPARE(RoundedMinutes(seconds), minutes);
}

void TestEventDistance::distanceLine() {
    TextTables texts;
    // The expected line is English, so the language is fixed here before any text is looked up.
    texts.selectAll(Language::English);

    // Uses the 2997 seconds of the split rows. The numbers appear without padding, and units of
    // zero stay in the line.
    QCOMPARE(DistanceLine(texts, SplitDistance(2997)),
             "Distance from Event: 0 - 0 - 0;  0 : 49 : 57  Years - Months - Days; Hours : "
             "Minutes : Seconds");
}

VANTOREL_TEST_CLASS(TestEventDistance)

#include "tst_EventDistance.moc"
