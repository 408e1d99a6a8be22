// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datetime/FieldTexts.h"

#include "datetime/NumberText.h"

#include <algorithm>

namespace {

// Converts between the six field texts and numbers, either as a date and time or as a duration.
// MemberOf ties each Field to its LocalTime member, so loops over AllFields can fill or read a
// time through PartOf. RuleOf supplies the typing range and digit count for both meanings; reading
// a text applies no such range.
int LocalTime::*MemberOf(Field field) {
    // The order must be that of the Field enumeration, whose value is the index.
    static constexpr std::array<int LocalTime::*, FieldCount> members{
        &LocalTime::year, &LocalTime::month,  &LocalTime::day,
        &LocalTime::hour, &LocalTime::minute, &LocalTime::second};
    return members[static_cast<std::size_t>(field)];
}

} // namespace

int &PartOf(LocalTime &time, Field field) {
    return time.*MemberOf(field);
}

int PartOf(const LocalTime &time, Field field) {
    return time.*MemberOf(field);
}

FieldRule RuleOf(Field field, FieldMeaning meaning) {
    // A duration counts days on past any month; its hours, minutes and seconds are a clock's.
    if (meaning == FieldMeaning::Duration && field == Field::Day) {
        // Two digits are only the least width: day 5 is written "05", and day 120 keeps all three.
        return {0, 999, 2};
    }
    switch (field) {
    case Field::Year:
        return {2015, 3000, 4};
    case Field::Month:
        return {1, 12, 2};
    case Field::Day:
        // Every month accepts day 31; the calendar rule runs it on into the next month.
        return {1, 31, 2};
    case Field::Hour:
        return {0, 23, 2};
    case Field::Minute:
    case Field::Second:
        return {0, 59, 2};
    }
    Q_UNREACHABLE();
    return {};
}

quint16 ReadFieldValue(const QString &fieldText) {
    return static_cast<quint16>(IntegerValue(fieldText));
}

LocalTime ReadFieldValues(const FieldTexts &fields) {
    // No field holds utcOffset, so it stays 0.
    LocalTime time;
    for (const Field field : AllFields) {
        PartOf(time, field) = ReadFieldValue(fields[field]);
    }
    return time;
}

FieldTexts FieldTextsOf(const LocalTime &time) {
    FieldTexts fields;
    for (const Field field : AllFields) {
        fields[field] = NumberText(PartOf(time, field), RuleOf(field).digits);
    }
    return fields;
}

FieldTexts DurationTextsOf(qint64 seconds) {
    const qint64 duration = std::clamp<qint64>(seconds, 0, MaxDurationSeconds);
    FieldTexts fields;
    // The day count takes no remainder, so it can reach 999. 93784 seconds give "01", "02", "03"
    // and "04".
    fields[Field::Day] = NumberText(duration / 86400, 2);
    fields[Field::Hour] = NumberText(duration / 3600 % 24, 2);
    fields[Field::Minute] = NumberText(duration / 60 % 60, 2);
    fields[Field::Second] = NumberText(duration % 60, 2);
    return fields;
}

qint64 DurationSecondsOf(const FieldTexts &fields) {
    // The day is widened before multiplying because a field can read as 65535, and that many days
    // are 5662224000 seconds, beyond 32 bits.
    return ((qint64(ReadFieldValue(fields[Field::Day])) * 24 +
             ReadFieldValue(fields[Field::Hour])) *
                60 +
            ReadFieldValue(fields[Field::Minute])) *
               60 +
           ReadFieldValue(fields[Field::Second]);
}

// A duration's empty year and month still leave their dashes, as in "--02 01:00:00 ".
QString EventTimeText(const FieldTexts &fields) {
    return fields[Field::Year] + u'-' + fields[Field::Month] + u'-' + fields[Field::Day] + u' ' +
           fields[Field::Hour] + u':' + fields[Field::Minute] + u':' + fields[Field::Second] + u' ';
}
