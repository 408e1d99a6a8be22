// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DateTimeTestTypes.h"
#include "datetime/FieldSteps.h"
#include "support/TestMain.h"

#include <QObject>
#include <QTest>

// Checks how a step up or down changes the date and time fields. A row gives all six texts before
// and after, the field to step and the direction; StepField changes the texts in place, and the
// whole result is compared. An hour stepped up past 23 carries into the day, month and year, while
// the other fields stop at their bounds.
class TestFieldSteps : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void stepsWithinBounds_data();
    void stepsWithinBounds();
};

void TestFieldSteps::stepsWithinBounds_data() {
    QTest::addColumn<QString>("before");
    QTest::addColumn<Field>("field");
    QTest::addColumn<int>("step");
    QTest::addColumn<QString>("after");

    // Field texts as "year month day hour minute second".
    const auto row = [](const char *name, const char *before, Field field, int step,
                        const char *after) {
        // fromLatin1 turns the literals into QString, the type of the first and last columns.
        QTest::newRow(name) << QString::fromLatin1(before) << field << step
                            << QString::fromLatin1(after);
    };

    row("hour up", "2023 09 27 09 10 03", Field::Hour, 1, "2023 09 27 10 10 03");
    // The carry runs through day, month and year, while minute and second keep their values.
    row("hour up into the next year", "2023 12 31 23 59 59", Field::Hour, 1, "2024 01 01 00 59 59");
    row("hour up onto a leap day", "2024 02 28 23 00 00", Field::Hour, 1, "2024 02 29 00 00 00");
    row("hour up from a leap day", "2024 02 29 23 00 00", Field::Hour, 1, "2024 03 01 00 00 00");
    row("hour up past a common February", "2023 02 28 23 00 00", Field::Hour, 1,
        "2023 03 01 00 00 00");
    // 2100 is no leap year, so February 28 is followed by March 1, as in 2023.
    row("hour up past February of a century", "2100 02 28 23 00 00", Field::Hour, 1,
        "2100 03 01 00 00 00");
    row("hour up from April 30", "2023 04 30 23 00 00", Field::Hour, 1, "2023 05 01 00 00 00");
    // April 31 can be typed, since the month is not checked on entry. Stepping treats it as past
    // the end of April and goes on to May 1, the same as from April 30.
    row("hour up from April 31", "2023 04 31 23 00 00", Field::Hour, 1, "2023 05 01 00 00 00");
    // The carry reads "5" as a number and writes the new day with two digits.
    row("hour up pads a typed day", "2023 04 5 23 00 00", Field::Hour, 1, "2023 04 06 00 00 00");
    // Stepping down has no counterpart to the carry: at hour 0 nothing changes, and the day stays
    // too.
    row("hour down at 0 does not borrow", "2023 09 27 00 10 03", Field::Hour, -1,
        "2023 09 27 00 10 03");
    row("hour down", "2023 09 27 05 10 03", Field::Hour, -1, "2023 09 27 04 10 03");
    // Minutes and seconds do not carry, unlike the hour.
    row("minute up at 59 stays", "2023 09 27 09 59 03", Field::Minute, 1, "2023 09 27 09 59 03");
    row("second down at 0 stays", "2023 09 27 09 10 00", Field::Second, -1, "2023 09 27 09 10 00");
    row("second down", "2023 09 27 09 10 59", Field::Second, -1, "2023 09 27 09 10 58");
    row("day up at end of common February", "2023 02 28 09 10 03", Field::Day, 1,
        "2023 02 28 09 10 03");
    row("day up in leap February", "2024 02 28 09 10 03", Field::Day, 1, "2024 02 29 09 10 03");
    row("day up in February of a century", "2100 02 28 09 10 03", Field::Day, 1,
        "2100 02 28 09 10 03");
    // The new day is limited to the length of the month, so a step up from 31 in April moves down
    // to 30. The step down in the next row ends there as well.
    row("day up on April 31", "2023 04 31 09 10 03", Field::Day, 1, "2023 04 30 09 10 03");
    row("day down on April 31", "2023 04 31 09 10 03", Field::Day, -1, "2023 04 30 09 10 03");
    row("day down at 1 stays", "2023 04 01 09 10 03", Field::Day, -1, "2023 04 01 09 10 03");
    row("month up at 12 stays", "2023 12 27 09 10 03", Field::Month, 1, "2023 12 27 09 10 03");
    row("month down at 1 stays", "2023 01 27 09 10 03", Field::Month, -1, "2023 01 27 09 10 03");
    row("year up", "2023 09 27 09 10 03", Field::Year, 1, "2024 09 27 09 10 03");
    // A field holds 16 bits: one more year would read as year 0.
    row("year up at the last year a field holds stays", "65535 09 27 09 10 03", Field::Year, 1,
        "65535 09 27 09 10 03");
    // The carry would need the year 65536, whose low 16 bits are 0, so the whole step is dropped
    // and the hour stays at 23 as well.
    row("hour up at the last hour a field holds stays", "65535 12 31 23 10 03", Field::Hour, 1,
        "65535 12 31 23 10 03");
    // The same year, but the carry ends at the month, so the step goes through.
    row("hour up on the last day of that year's November", "65535 11 30 23 10 03", Field::Hour, 1,
        "65535 12 01 00 10 03");
    // Stepping down stops at 2022, although a year from 2015 on can be typed.
    row("year down at 2022 stays", "2022 09 27 09 10 03", Field::Year, -1, "2022 09 27 09 10 03");
    // A typed year already below that floor is raised to it: 2020 - 1 gives 2019, which becomes
    // 2022.
    row("year down from a typed 2020 jumps up", "2020 09 27 09 10 03", Field::Year, -1,
        "2022 09 27 09 10 03");
}

void TestFieldSteps::stepsWithinBounds() {
    QFETCH(QString, before);
    QFETCH(Field, field);
    QFETCH(int, step);
    QFETCH(QString, after);

    FieldTexts fields = FieldTextsFrom(before.split(u' '));
    StepField(fields, field, step);

    // Comparing all six fields also catches a step that changes a field it should leave alone.
    QCOMPARE(FieldList(fields).join(u' '), after);
}

VANTOREL_TEST_CLASS(TestFieldSteps)

#include "tst_FieldSteps.moc"
