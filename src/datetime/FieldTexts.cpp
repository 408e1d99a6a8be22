// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datetime/FieldTexts.h"

#include "datetime/NumberText.h"

namespace {

// The table is indexed by the enumerator's number, so its order must follow Field: Hour is 3 and
// picks LocalTime::hour. Both PartOf overloads go through it, and utcOffset has no entry because
// no field holds it.
int LocalTime::*MemberOf(Field field) {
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

FieldRule RuleOf(Field field) {
    // No default label, so a compiler that checks enum switches can point out a Field added
    // without a rule.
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
    // IntegerValue limits the number to 32 bits before the cast keeps its low 16: "9999999999"
    // becomes 2147483647 and then 65535.
    return static_cast<quint16>(IntegerValue(fieldText));
}

LocalTime ReadFieldValues(const FieldTexts &fields) {
    LocalTime time;
    for (const Field field : AllFields) {
        PartOf(time, field) = ReadFieldValue(fields[field]);
    }
    return time;
}

FieldTexts FieldTextsOf(const LocalTime &time) {
    FieldTexts fields;
    for (const Field field : AllFields) {
        // The digits are a minimum, not a limit: year 987 becomes "0987", while 12345 keeps all
        // five.
        fields[field] = NumberText(PartOf(time, field), RuleOf(field).digits);
    }
    return fields;
}

QString EventTimeText(const FieldTexts &fields) {
    return fields[Field::Year] + u'-' + fields[Field::Month] + u'-' + fields[Field::Day] + u' ' +
           fields[Field::Hour] + u':' + fields[Field::Minute] + u':' + fields[Field::Second] + u' ';
}
