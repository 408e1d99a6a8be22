// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datetime/SpokenTime.h"
#include "support/TestMain.h"

#include <QObject>
#include <QTest>

// Checks the three readers of typed times: DurationSecondsOf for a length of time, TimeOfDayOf for
// a time on the clock and DateTimeOf for a date with a time. Each has a table of texts and
// expected results, and the test of the same name runs once for each row. The readers return an
// empty optional for a text they refuse, which the tables express by a marker value, a flag or an
// empty list. The same text can suit one reader and not another: 30:00 is a duration but no time
// of day.
class TestSpokenTime : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsDurations_data();
    void readsDurations();
    void readsTimesOfDay_data();
    void readsTimesOfDay();
    void readsDatesWithTimes_data();
    void readsDatesWithTimes();
};

using namespace Qt::Literals::StringLiterals;

// Lets the test table hold TimeOfDay in a column of its own. The macro has to stand outside any
// namespace.
Q_DECLARE_METATYPE(TimeOfDay)

namespace {

// Zero cannot mark a refused text, because 0 is a valid duration. Negative counts are refused,
// which leaves -1 free.
constexpr qint64 NoDuration = -1;

// The six numbers of a date and time, for a table that needs no type of its own.
QList<int> NumbersOf(const LocalTime &time) {
    // The order has to match the expected lists in the table: year first, second last.
    return {time.year, time.month, time.day, time.hour, time.minute, time.second};
}

} // namespace

void TestSpokenTime::readsDurations_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<qint64>("seconds"); // NoDuration for none

    // A number without a unit counts minutes: 90 * 60 = 5400.
    QTest::newRow("bare minutes") << u"90"_s << qint64(5400);
    QTest::newRow("plus minutes") << u"+90"_s << qint64(5400);
    QTest::newRow("plus with a blank") << u"+ 5"_s << qint64(300);
    QTest::newRow("m") << u"90m"_s << qint64(5400);
    QTest::newRow("min") << u"90min"_s << qint64(5400);
    // A bare number after a unit takes the next smaller one, so 1h30 is 3600 + 30 * 60 = 5400. In
    // the same way 2d3 below ends in hours and 1m30 in seconds.
    QTest::newRow("hours and bare minutes") << u"1h30"_s << qint64(5400);
    QTest::newRow("hours and minutes") << u"1h30m"_s << qint64(5400);
    QTest::newRow("hours and minutes apart") << u"1h 30m"_s << qint64(5400);
    QTest::newRow("number apart from its unit") << u"1 h 30 min"_s << qint64(5400);
    QTest::newRow("hours:minutes") << u"1:30"_s << qint64(5400);
    QTest::newRow("hours:minutes:seconds") << u"1:30:15"_s << qint64(5415);
    // The first number before a colon has no upper limit here, unlike the hour of a time of day.
    QTest::newRow("hours:minutes past a day") << u"30:00"_s << qint64(30 * 3600);
    QTest::newRow("days") << u"2d"_s << qint64(2 * 86400);
    QTest::newRow("seconds") << u"45s"_s << qint64(45);
    QTest::newRow("hours") << u"2h"_s << qint64(7200);
    // One of each unit: 86400 + 3600 + 60 + 1 = 90061.
    QTest::newRow("every unit") << u"1d1h1m1s"_s << qint64(90061);
    QTest::newRow("days and bare hours") << u"2d3"_s << qint64(2 * 86400 + 3 * 3600);
    QTest::newRow("minutes and bare seconds") << u"1m30"_s << qint64(90);
    QTest::newRow("plus before units") << u"+1h30m"_s << qint64(5400);
    // A number with a unit may exceed the size of the next larger unit, while 1:75 further down is
    // refused because minutes after a colon end at 59.
    QTest::newRow("a unit past its size") << u"90s"_s << qint64(90);
    QTest::newRow("a zero unit") << u"0h1s"_s << qint64(1);
    QTest::newRow("zero") << u"0"_s << qint64(0);
    // This number does not fit into 64 bits, so it must not wrap round to a small or negative
    // duration.
    QTest::newRow("far too long") << u"99999999999999999999"_s << HugeDuration;
    // About 8.64e17 seconds would still fit into 64 bits, so HugeDuration also stands in for
    // products that do not overflow.
    QTest::newRow("far too long in days") << u"9999999999999d"_s << HugeDuration;

    QTest::newRow("empty") << QString() << NoDuration;
    QTest::newRow("plus alone") << u"+"_s << NoDuration;
    QTest::newRow("a word") << u"soon"_s << NoDuration;
    // Units have to go from large to small, each at most once.
    QTest::newRow("units out of order") << u"30m1h"_s << NoDuration;
    QTest::newRow("a unit twice") << u"1h2h"_s << NoDuration;
    // Seconds are the smallest unit, so nothing is left for the bare 5 to count.
    QTest::newRow("a bare number after seconds") << u"1s5"_s << NoDuration;
    QTest::newRow("two bare numbers") << u"1h30 5"_s << NoDuration;
    QTest::newRow("an unknown unit") << u"3w"_s << NoDuration;
    QTest::newRow("a unit alone") << u"h"_s << NoDuration;
    QTest::newRow("a negative count") << u"-5"_s << NoDuration;
    QTest::newRow("a fraction") << u"1.5h"_s << NoDuration;
    QTest::newRow("minutes past 59 after a colon") << u"1:75"_s << NoDuration;
    QTest::newRow("one digit after a colon") << u"1:5"_s << NoDuration;
}

void TestSpokenTime::readsDurations() {
    QFETCH(QString, text);
    QFETCH(qint64, seconds);

    const std::optional<qint64> read = DurationSecondsOf(text);

    // Folds a refused text into the marker, so that one comparison covers both kinds of row.
    QCOMPARE(read.value_or(NoDuration), seconds);
}

void TestSpokenTime::readsTimesOfDay_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("read");
    QTest::addColumn<TimeOfDay>("time");

    QTest::newRow("hours and minutes") << u"23:30"_s << true << TimeOfDay{23, 30, 0};
    QTest::newRow("with seconds") << u"23:30:15"_s << true << TimeOfDay{23, 30, 15};
    QTest::newRow("a one-digit hour") << u"7:05"_s << true << TimeOfDay{7, 5, 0};
    QTest::newRow("midnight") << u"00:00"_s << true << TimeOfDay{0, 0, 0};
    // The hour ends at 23. From here on the texts are refused, and the time column is only a
    // filler that the test does not look at.
    QTest::newRow("hour 24") << u"24:00"_s << false << TimeOfDay{};
    QTest::newRow("minute 60") << u"12:60"_s << false << TimeOfDay{};
    QTest::newRow("second 60") << u"12:00:60"_s << false << TimeOfDay{};
    // A bare number is a duration in minutes but not a time of day.
    QTest::newRow("no minutes") << u"12"_s << false << TimeOfDay{};
    QTest::newRow("a date") << u"2027-01-02"_s << false << TimeOfDay{};
}

void TestSpokenTime::readsTimesOfDay() {
    QFETCH(QString, text);
    QFETCH(bool, read);
    QFETCH(TimeOfDay, time);

    const std::optional<TimeOfDay> readTime = TimeOfDayOf(text);

    QCOMPARE(readTime.has_value(), read);
    if (read) {
        // Reading the optional is allowed here: the comparison above leaves the function when the
        // text was refused against expectation.
        QCOMPARE(*readTime, time);
    }
}

void TestSpokenTime::readsDatesWithTimes_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("numbers"); // empty for none

    const QList<int> withSeconds{2027, 1, 2, 23, 30, 15};
    const QList<int> withoutSeconds{2027, 1, 2, 23, 30, 0};
    QTest::newRow("with seconds") << u"2027-01-02 23:30:15"_s << withSeconds;
    QTest::newRow("without seconds") << u"2027-01-02 23:30"_s << withoutSeconds;
    QTest::newRow("T with seconds") << u"2027-01-02T23:30:15"_s << withSeconds;
    QTest::newRow("T without seconds") << u"2027-01-02T23:30"_s << withoutSeconds;
    // Only the form is checked, so 31 February and 99:99 come through as plain numbers; a missing
    // second becomes 0.
    QTest::newRow("numbers left to the calendar")
        << u"2027-02-31 99:99"_s << QList<int>{2027, 2, 31, 99, 99, 0};
    QTest::newRow("a time alone") << u"23:30"_s << QList<int>();
    // Date and time are parted by exactly one blank or a T, and the month needs both digits.
    QTest::newRow("two blanks") << u"2027-01-02  23:30"_s << QList<int>();
    QTest::newRow("a one-digit month") << u"2027-1-02 23:30"_s << QList<int>();
    QTest::newRow("a UTC offset") << u"2027-01-02T23:30:00+01:00"_s << QList<int>();
}

void TestSpokenTime::readsDatesWithTimes() {
    QFETCH(QString, text);
    QFETCH(QList<int>, numbers);

    const std::optional<LocalTime> readTime = DateTimeOf(text);

    // A text that was read gives six numbers, so the empty list can only mean a refusal.
    QCOMPARE(readTime ? NumbersOf(*readTime) : QList<int>(), numbers);
}

VANTOREL_TEST_CLASS(TestSpokenTime)

#include "tst_SpokenTime.moc"
