// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datetime/FieldSteps.h"

#include "datetime/Calendar.h"
#include "datetime/NumberText.h"

#include <algorithm>
#include <limits>

namespace {

struct StepBounds {
    int lower;
    int upper;
};

// A field holds no more than 16 bits: one step further would read as year 0.
constexpr int LastYear = std::numeric_limits<quint16>::max();

// The year bounds differ from what typing accepts: stepping never goes below the
// count origin's year.
StepBounds BoundsOf(const FieldTexts &fields, Field field, FieldMeaning meaning) {
    if (meaning == FieldMeaning::Duration) {
        const FieldRule rule = RuleOf(field, meaning);
        return {rule.lowest, rule.highest};
    }
    switch (field) {
    case Field::Year:
        return {2022, LastYear};
    case Field::Month:
        return {1, 12};
    case Field::Day:
        return {1, DaysInMonth(ReadFieldValue(fields[Field::Year]),
                               ReadFieldValue(fields[Field::Month]))};
    case Field::Hour:
        return {0, 23};
    case Field::Minute:
    case Field::Second:
        return {0, 59};
    }
    Q_UNREACHABLE();
    return {};
}

void Write(FieldTexts &fields, Field field, int value) {
    fields[field] = NumberText(value, 2);
}

// The hour after 23 starts the next day, which may start the next month and year.
void StepHourWithCarry(FieldTexts &fields) {
    const int hour = ReadFieldValue(fields[Field::Hour]);
    if (hour < 23) {
        Write(fields, Field::Hour, hour + 1);
        return;
    }
    const int year = ReadFieldValue(fields[Field::Year]);
    const int month = ReadFieldValue(fields[Field::Month]);
    const int day = ReadFieldValue(fields[Field::Day]);
    const bool lastDayOfYear = month >= 12 && day >= DaysInMonth(year, month);
    if (lastDayOfYear && year >= LastYear) {
        return;
    }
    Write(fields, Field::Hour, 0);
    if (day < DaysInMonth(year, month)) {
        Write(fields, Field::Day, day + 1);
        return;
    }
    Write(fields, Field::Day, 1);
    if (month < 12) {
        Write(fields, Field::Month, month + 1);
        return;
    }
    Write(fields, Field::Month, 1);
    fields[Field::Year] = NumberText(year + 1, 4);
}

// A duration's hour after 23 is one day more, up to the longest duration.
void StepDurationHourWithCarry(FieldTexts &fields) {
    const int hour = ReadFieldValue(fields[Field::Hour]);
    const int day = ReadFieldValue(fields[Field::Day]);
    if (hour < 23) {
        Write(fields, Field::Hour, hour + 1);
    } else if (day < RuleOf(Field::Day, FieldMeaning::Duration).highest) {
        Write(fields, Field::Hour, 0);
        Write(fields, Field::Day, day + 1);
    }
}

} // namespace

void StepField(FieldTexts &fields, Field field, int step, FieldMeaning meaning) {
    if (field == Field::Hour && step > 0) {
        if (meaning == FieldMeaning::Duration) {
            StepDurationHourWithCarry(fields);
        } else {
            StepHourWithCarry(fields);
        }
        return;
    }
    const StepBounds bounds = BoundsOf(fields, field, meaning);
    Write(fields, field,
          std::clamp(ReadFieldValue(fields[field]) + step, bounds.lower, bounds.upper));
}
