#include "tst_EventDistance.h"

#include "DateTimeTestTypes.h"
#include "datetime/Calendar.h"
#include "datetime/EventDistance.h"
#include "ui/TextTables.h"

#include <QTest>

Q_DECLARE_METATYPE(DistanceParts)

void TestEventDistance::distanceFromTheClock_data() {
    QTest::addColumn<LocalTime>("clock");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<qint64>("distance");

    const LocalTime morning{2023, 9, 27, 9, 10, 3};
    QTest::newRow("same hour") << morning << QStringList{"2023", "09", "27", "10", "00", "00"}
                               << qint64{2997};
    QTest::newRow("next Christmas")
        << morning << QStringList{"2024", "12", "24", "18", "00", "00"} << qint64{39257397};
    QTest::newRow("now is no distance")
        << morning << QStringList{"2023", "09", "27", "09", "10", "03"} << qint64{0};
    QTest::newRow("a second ago") << morning << QStringList{"2023", "09", "27", "09", "10", "02"}
                                  << qint64{-1};
    QTest::newRow("texts read as numbers")
        << morning << QStringList{"2023", "9", "27", "009", "10", "4"} << qint64{1};
    QTest::newRow("over a leap day")
        << LocalTime{2023, 12, 31, 12, 0, 0} << QStringList{"2024", "03", "01", "12", "00", "00"}
        << qint64{61 * 86400};
    QTest::newRow("over February of a century")
        << LocalTime{2100, 2, 28, 23, 59, 59} << QStringList{"2100", "03", "01", "00", "00", "00"}
        << qint64{1};
    QTest::newRow("from 2089 to 2091")
        << LocalTime{2089, 12, 31, 0, 0, 0} << QStringList{"2091", "12", "31", "00", "00", "00"}
        << qint64{730 * 86400};
}

void TestEventDistance::distanceFromTheClock() {
    QFETCH(LocalTime, clock);
    QFETCH(QStringList, fields);
    QFETCH(qint64, distance);

    QCOMPARE(EventSeconds(FieldTextsFrom(fields)) - SecondsSinceOrigin(clock), distance);
}

void TestEventDistance::splitsIntoFixedUnits_data() {
    QTest::addColumn<qint64>("seconds");
    QTest::addColumn<DistanceParts>("parts");

    constexpr qint64 day = 86400;
    QTest::newRow("one second") << qint64{1} << DistanceParts{0, 0, 0, 0, 0, 1};
    QTest::newRow("minutes and seconds") << qint64{2997} << DistanceParts{0, 0, 0, 0, 49, 57};
    QTest::newRow("one day") << day << DistanceParts{0, 0, 1, 0, 0, 0};
    QTest::newRow("40 days") << 40 * day << DistanceParts{0, 1, 10, 0, 0, 0};
    QTest::newRow("363 days") << 363 * day << DistanceParts{0, 12, 3, 0, 0, 0};
    QTest::newRow("365 days") << 365 * day << DistanceParts{1, 0, 0, 0, 0, 0};
    QTest::newRow("every unit") << qint64{39257397} << DistanceParts{1, 2, 29, 8, 49, 57};
    QTest::newRow("past 32 bits") << 100 * 365 * day << DistanceParts{100, 0, 0, 0, 0, 0};
}

void TestEventDistance::splitsIntoFixedUnits() {
    QFETCH(qint64, seconds);
    QFETCH(DistanceParts, parts);

    QCOMPARE(SplitDistance(seconds), parts);
}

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
    texts.selectAll(Language::English);

    QCOMPARE(DistanceLine(texts, SplitDistance(2997)),
             "Distance from Event: 0 - 0 - 0;  0 : 49 : 57  Years - Months - Days; Hours : "
             "Minutes : Seconds");
}
