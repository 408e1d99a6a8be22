// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "datetime/LocalTime.h"

#include <QString>

#include <array>
#include <cstddef>

// The six fields that hold the event time, in the order of their label captions.
enum class Field { Year, Month, Day, Hour, Minute, Second };

inline constexpr std::size_t FieldCount = 6;
inline constexpr std::array<Field, FieldCount> AllFields{Field::Year, Field::Month,  Field::Day,
                                                         Field::Hour, Field::Minute, Field::Second};

// What the six fields stand for: the date and time of the event, or a duration from now that
// uses the day, hour, minute and second fields (the year and month fields stay empty).
enum class FieldMeaning { DateTime, Duration };

// What a typed entry must satisfy, and how many digits a value is written with.
struct FieldRule {
    int lowest;
    int highest;
    int digits;
};

FieldRule RuleOf(Field field, FieldMeaning meaning = FieldMeaning::DateTime);

// The part of a time that the field holds.
int &PartOf(LocalTime &time, Field field);
int PartOf(const LocalTime &time, Field field);

// Index of the field's caption in the label caption table.
inline int LabelIndexOf(Field field) {
    return static_cast<int>(field);
}

// The texts of the six fields as the window shows them: they are the event time.
class FieldTexts {
public:
    QString &operator[](Field field) { return m_texts[static_cast<std::size_t>(field)]; }
    const QString &operator[](Field field) const {
        return m_texts[static_cast<std::size_t>(field)];
    }

    friend bool operator==(const FieldTexts &, const FieldTexts &) = default;

private:
    std::array<QString, FieldCount> m_texts;
};

// A field's number: the leading integer of its text, of which only the low 16
// bits count, so 70000 reads as 4464 and -1 as 65535.
quint16 ReadFieldValue(const QString &fieldText);

LocalTime ReadFieldValues(const FieldTexts &fields);

// The time as the fields show it: a four-digit year, two digits for the rest.
FieldTexts FieldTextsOf(const LocalTime &time);

// The longest duration the fields hold: 999 days, 23 hours, 59 minutes and 59 seconds.
inline constexpr qint64 MaxDurationSeconds = ((999LL * 24 + 23) * 60 + 59) * 60 + 59;

// The duration as the fields show it, within 0 and MaxDurationSeconds; the year and month empty.
FieldTexts DurationTextsOf(qint64 seconds);
// The seconds of the duration that the day, hour, minute and second fields hold.
qint64 DurationSecondsOf(const FieldTexts &fields);

// The fields joined as typed, e.g. "2023-09-27 10:00:00 " with its closing blank.
QString EventTimeText(const FieldTexts &fields);
