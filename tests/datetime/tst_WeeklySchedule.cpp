// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datetime/WeeklySchedule.h"
#include "datetime/ZoneTime.h"
#include "support/TestMain.h"

#include <QDateTime>
#include <QObject>
#include <QTest>

// Checks weekly schedules, which are a set of weekdays with one time of day, from text to moment.
// WeeklyScheduleOf reads a schedule, WeeklyScheduleText writes it in a form that has to read back
// as the same schedule, and NextOccurrence finds its next moment in a time zone. The tables for
// the last step lean on changes of the clock, where a local time is missing or comes twice.
// Moments are compared as local texts with their offset, because the offset is what tells two
// showings of the same time apart.
class TestWeeklySchedule : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void readsSchedules_data();
    void readsSchedules();
    void writesWhatItReads_data();
    void writesWhatItReads();
    void findsTheNextOccurrence_data();
    void findsTheNextOccurrence();
};

using namespace Qt::Literals::StringLiterals;

namespace {

// One bit for each day, Monday lowest, so a set of days is built with |: Saturday and Sunday
// together are 32 + 64 = 96.
constexpr unsigned Mon = 1, Tue = 2, Wed = 4, Thu = 8, Fri = 16, Sat = 32, Sun = 64;
// Has bits above the seven days, so it cannot be mistaken for a set of them.
constexpr unsigned NoSchedule = 0xffff;

// A local time in the zone as an ISO text with its offset, so a failing row shows both.
QString LocalText(qint64 moment, const QByteArray &zone) {
    // The offset matters in autumn: 02:30+02:00 and 02:30+01:00 show the same time on Berlin's
    // clocks but lie an hour apart.
    return QDateTime::fromSecsSinceEpoch(moment, QTimeZone(zone)).toString(Qt::ISODate);
}

qint64 MomentOfText(const QString &text) {
    // The texts carry their own offset, so the result does not depend on the time zone of the
    // computer that runs the test.
    return QDateTime::fromString(text, Qt::ISODate).toSecsSinceEpoch();
}

} // namespace

void TestWeeklySchedule::readsSchedules_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<unsigned>("days"); // NoSchedule for a refused text
    QTest::addColumn<int>("hour");
    QTest::addColumn<int>("minute");
    QTest::addColumn<int>("second");

    QTest::newRow("daily") << u"daily 23:30"_s << WeeklySchedule::EveryDay << 23 << 30 << 0;
    // Day names are read in German as well as English and in any mix of capitals tried here; the
    // hour may have one digit.
    QTest::newRow("German every day")
        << u"Täglich 6:05:09"_s << WeeklySchedule::EveryDay << 6 << 5 << 9;
    QTest::newRow("weekdays") << u"Mon-Fri 18:00"_s << (Mon | Tue | Wed | Thu | Fri) << 18 << 0
                              << 0;
    QTest::newRow("weekend, in capitals") << u"SAT,SUN 09:00:30"_s << (Sat | Sun) << 9 << 0 << 30;
    QTest::newRow("a list") << u"Mon,Wed,Fri 07:15"_s << (Mon | Wed | Fri) << 7 << 15 << 0;
    QTest::newRow("blanks in a list") << u"  mon , wed 07:15 "_s << (Mon | Wed) << 7 << 15 << 0;
    QTest::newRow("German short range")
        << u"Mo-Fr 18:00"_s << (Mon | Tue | Wed | Thu | Fri) << 18 << 0 << 0;
    QTest::newRow("German long names") << u"Samstag,Sonntag 10:00"_s << (Sat | Sun) << 10 << 0 << 0;
    QTest::newRow("English long names")
        << u"Tuesday,Thursday 10:00"_s << (Tue | Thu) << 10 << 0 << 0;
    // A range may run past Sunday: Friday to Monday is 16 + 32 + 64 + 1 = 113.
    QTest::newRow("a range over the week's end")
        << u"Fri-Mon 22:00"_s << (Fri | Sat | Sun | Mon) << 22 << 0 << 0;
    QTest::newRow("a range and a day")
        << u"Mon-Wed,Sat 22:00"_s << (Mon | Tue | Wed | Sat) << 22 << 0 << 0;
    // From here on the texts are refused. Days and time are both required, and one bad day spoils
    // the whole list.
    QTest::newRow("no time") << u"Mon-Fri"_s << NoSchedule << 0 << 0 << 0;
    QTest::newRow("no days") << u"18:00"_s << NoSchedule << 0 << 0 << 0;
    QTest::newRow("no such day") << u"Mon,Fun 18:00"_s << NoSchedule << 0 << 0 << 0;
    QTest::newRow("an empty day") << u"Mon,,Fri 18:00"_s << NoSchedule << 0 << 0 << 0;
    // A range has exactly two ends.
    QTest::newRow("two dashes") << u"Mon-Wed-Fri 18:00"_s << NoSchedule << 0 << 0 << 0;
    QTest::newRow("no such hour") << u"daily 24:00"_s << NoSchedule << 0 << 0 << 0;
    QTest::newRow("a date") << u"daily 2027-01-02"_s << NoSchedule << 0 << 0 << 0;
}

void TestWeeklySchedule::readsSchedules() {
    QFETCH(QString, text);
    QFETCH(unsigned, days);
    QFETCH(int, hour);
    QFETCH(int, minute);
    QFETCH(int, second);
    const std::optional<WeeklySchedule> schedule = WeeklyScheduleOf(text);
    // For a refused text the hour, minute and second are fillers, so the test ends before it
    // compares them.
    if (days == NoSchedule) {
        QVERIFY(!schedule);
        return;
    }
    // Has to hold before the optional is read in the next lines.
    QVERIFY(schedule);
    QCOMPARE(schedule->days, days);
    QCOMPARE(schedule->time, (TimeOfDay{hour, minute, second}));
}

void TestWeeklySchedule::writesWhatItReads_data() {
    QTest::addColumn<unsigned>("days");
    QTest::addColumn<QString>("text");

    // The time is written with its seconds even when they are 0.
    QTest::newRow("every day") << WeeklySchedule::EveryDay << u"daily 18:00:00"_s;
    QTest::newRow("weekdays") << (Mon | Tue | Wed | Thu | Fri) << u"Mon-Fri 18:00:00"_s;
    // Two neighbouring days are written as a list; the runs of three and five days in this table
    // become a range.
    QTest::newRow("two days together") << (Sat | Sun) << u"Sat,Sun 18:00:00"_s;
    QTest::newRow("days apart") << (Mon | Wed | Fri) << u"Mon,Wed,Fri 18:00:00"_s;
    // Runs and single days mix: Tuesday to Thursday form a range, and Sunday follows after a
    // comma.
    QTest::newRow("a run and a day") << (Tue | Wed | Thu | Sun) << u"Tue-Thu,Sun 18:00:00"_s;
    QTest::newRow("one day") << Sun << u"Sun 18:00:00"_s;
}

void TestWeeklySchedule::writesWhatItReads() {
    QFETCH(unsigned, days);
    QFETCH(QString, text);
    const WeeklySchedule schedule{days, {18, 0, 0}};
    QCOMPARE(WeeklyScheduleText(schedule), text);
    // Reading the written text back compares days and time in one go, so the writer may not
    // produce a form the reader refuses.
    QCOMPARE(WeeklyScheduleOf(text), std::optional(schedule));
    // The German form reads back as well.
    QCOMPARE(WeekDaysOf(WeekDaysText(days, Language::German)), std::optional(days));
}

void TestWeeklySchedule::findsTheNextOccurrence_data() {
    QTest::addColumn<QByteArray>("zone");
    QTest::addColumn<QString>("schedule");
    QTest::addColumn<QString>("after"); // ISO 8601 with the offset
    QTest::addColumn<QString>("next");  // the same, in the zone

    // 2027-01-04 is a Monday.
    QTest::newRow("later today") << "Europe/Berlin"_ba << u"daily 23:30"_s
                                 << u"2027-01-04T20:00:00+01:00"_s
                                 << u"2027-01-04T23:30:00+01:00"_s;
    // The next occurrence lies strictly after the given moment. Otherwise a caller that asks again
    // at the moment found would get the same one for good.
    QTest::newRow("at the moment itself: the next day")
        << "Europe/Berlin"_ba << u"daily 23:30"_s << u"2027-01-04T23:30:00+01:00"_s
        << u"2027-01-05T23:30:00+01:00"_s;
    // One second past 18:00 on Friday 8 January is too late for that day, and the weekend is not
    // in the set, so Monday the 11th is next.
    QTest::newRow("Friday evening: Monday")
        << "Europe/Berlin"_ba << u"Mon-Fri 18:00"_s << u"2027-01-08T18:00:01+01:00"_s
        << u"2027-01-11T18:00:00+01:00"_s;
    // The only day of the set is the starting day itself, so the search has to reach a full seven
    // days ahead.
    QTest::newRow("one day a week, just passed: a week on")
        << "America/New_York"_ba << u"Wed 07:00"_s << u"2027-01-06T07:00:00-05:00"_s
        << u"2027-01-13T07:00:00-05:00"_s;
    QTest::newRow("weekend from Monday")
        << "America/New_York"_ba << u"Sat,Sun 09:00:30"_s << u"2027-01-04T12:00:00-05:00"_s
        << u"2027-01-09T09:00:30-05:00"_s;
    // Berlin's clocks go from 02:00 to 03:00 on 2027-03-28 and from 03:00 back to 02:00 on
    // 2027-10-31.
    QTest::newRow("skipped: the first second after the gap")
        << "Europe/Berlin"_ba << u"daily 02:30"_s << u"2027-03-27T03:00:00+01:00"_s
        << u"2027-03-28T03:00:00+02:00"_s;
    // Starts from the moment the previous row found. The replacement for the skipped 02:30 does
    // not shift the following days, which return to 02:30.
    QTest::newRow("the day after a skipped one: as usual")
        << "Europe/Berlin"_ba << u"daily 02:30"_s << u"2027-03-28T03:00:00+02:00"_s
        << u"2027-03-29T02:30:00+02:00"_s;
    // 02:30 comes twice that night, first at +02:00 and an hour later at +01:00. The earlier one
    // is expected.
    QTest::newRow("shown twice: its first showing")
        << "Europe/Berlin"_ba << u"daily 02:30"_s << u"2027-10-31T00:00:00+02:00"_s
        << u"2027-10-31T02:30:00+02:00"_s;
    // Starts from the first showing. The second one is later by the clock of the world but belongs
    // to the same day's occurrence, so the result is the next day.
    QTest::newRow("shown twice: once only, not at the second showing")
        << "Europe/Berlin"_ba << u"daily 02:30"_s << u"2027-10-31T02:30:00+02:00"_s
        << u"2027-11-01T02:30:00+01:00"_s;
    // New York skips from 02:00 to 03:00 on 2027-03-14, so 02:15 is replaced by 03:00 at the new
    // offset.
    QTest::newRow("New York's gap")
        << "America/New_York"_ba << u"Sun 02:15"_s << u"2027-03-13T12:00:00-05:00"_s
        << u"2027-03-14T03:00:00-04:00"_s;
    QTest::newRow("New York's repeated hour")
        << "America/New_York"_ba << u"Sun 01:30"_s << u"2027-11-06T12:00:00-04:00"_s
        << u"2027-11-07T01:30:00-04:00"_s;
    // Samoa moved across the date line: 2011-12-30 never came there. Windows keeps no such
    // history of the zone.
#ifndef Q_OS_WIN
    QTest::newRow("a zone that skipped a whole day")
        << "Pacific/Apia"_ba << u"Fri 12:00"_s << u"2011-12-29T12:00:00-10:00"_s
        << u"2011-12-31T00:00:00+14:00"_s;
    // Only 24 hours pass between the two moments: 22:00 UTC on the 29th and 22:00 UTC on the 30th,
    // although the local dates are two days apart.
    QTest::newRow("the day after the skipped one")
        << "Pacific/Apia"_ba << u"Sat 12:00"_s << u"2011-12-29T12:00:00-10:00"_s
        << u"2011-12-31T12:00:00+14:00"_s;
#endif
}

// Against the system's own zone database: the next time on the clock, across the changes of
// daylight-saving time and of a zone's offset.
void TestWeeklySchedule::findsTheNextOccurrence() {
    QFETCH(QByteArray, zone);
    QFETCH(QString, schedule);
    QFETCH(QString, after);
    QFETCH(QString, next);
    const QTimeZone timeZone(zone);
    // Without data for the zone the expected times mean nothing, so the row fails here and not
    // with a puzzling time.
    QVERIFY(timeZone.isValid());
    const std::optional<WeeklySchedule> read = WeeklyScheduleOf(schedule);
    QVERIFY(read);
    const std::optional<qint64> found = NextOccurrence(*read, MomentOfText(after), timeZone);
    QVERIFY(found);
    // Compares time and offset together, so the wrong one of two showings is noticed.
    QCOMPARE(LocalText(*found, zone), next);
}

VANTOREL_TEST_CLASS(TestWeeklySchedule)

#include "tst_WeeklySchedule.moc"
