// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datetime/EventDistance.h"

#include "datetime/Calendar.h"
#include "datetime/ZoneTime.h"
#include "texts/TextTables.h"

namespace {

constexpr qint64 SecondsPerMinute = 60;
constexpr qint64 SecondsPerHour = 60 * SecondsPerMinute;
constexpr qint64 SecondsPerMonth = 30 * SecondsPerDay;
constexpr qint64 SecondsPerYear = 365 * SecondsPerDay;

// Takes as many whole units as fit from rest, leaving the remainder in it.
qint64 TakeUnits(qint64 &rest, qint64 unit) {
    // Division cuts towards zero: 100000 seconds hold 1 day and leave 13600. A negative rest gives
    // negative units.
    const qint64 units = rest / unit;
    rest -= units * unit;
    return units;
}

} // namespace

std::optional<qint64> EventSeconds(const FieldTexts &fields, const QTimeZone &zone,
                                   qint64 clockSeconds) {
    const LocalTime event = ReadFieldValues(fields);
    std::optional<qint64> seconds;
    // Takes the first moment later than the clock; if none is, the last one stays, and without any
    // moment the result is empty. This needs the moments in rising order. If 02:30 is shown at
    // offsets 7200 and then 3600, the second count is 3600 higher, and it is chosen once the clock
    // has reached the first.
    for (const qint64 moment : MomentsShowing(event, zone)) {
        seconds = SecondsSinceOrigin(event) - LocalTimeAt(moment, zone).utcOffset;
        if (*seconds > clockSeconds) {
            break;
        }
    }
    return seconds;
}

DistanceParts SplitDistance(qint64 seconds) {
    qint64 rest = seconds;
    DistanceParts parts;
    // The largest unit must go first, as each call sees only what the last one left: 400 days
    // become 1 year, 1 month and 5 days.
    parts.years = TakeUnits(rest, SecondsPerYear);
    parts.months = TakeUnits(rest, SecondsPerMonth);
    parts.days = TakeUnits(rest, SecondsPerDay);
    parts.hours = TakeUnits(rest, SecondsPerHour);
    parts.minutes = TakeUnits(rest, SecondsPerMinute);
    parts.seconds = rest;
    return parts;
}

qint64 RoundedMinutes(qint64 seconds) {
    // Adding 30 before the division does the rounding: 89 seconds give 1 minute, 90 give 2.
    return (seconds + SecondsPerMinute / 2) / SecondsPerMinute;
}

QString DistanceLine(const TextTables &texts, const DistanceParts &parts) {
    const QString numbers = QStringLiteral("%1 - %2 - %3;  %4 : %5 : %6  ")
                                .arg(parts.years)
                                .arg(parts.months)
                                .arg(parts.days)
                                .arg(parts.hours)
                                .arg(parts.minutes)
                                .arg(parts.seconds);
    return texts.message(Msg::DistanceFromEvent) + numbers + texts.message(Msg::DistanceUnits);
}
