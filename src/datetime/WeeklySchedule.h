// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "datetime/SpokenTime.h"
#include "texts/TextTables.h"

#include <QString>
#include <QStringView>
#include <QTimeZone>

#include <optional>

// Chosen days of the week at a local time of day, as a user says "Mon-Fri 18:00".
struct WeeklySchedule {
    // Bit 0 is Monday, bit 6 Sunday.
    unsigned days = 0;
    TimeOfDay time;

    static constexpr unsigned EveryDay = 0x7f;
    // The ISO day of the week, 1 for Monday to 7 for Sunday.
    bool fallsOn(int dayOfWeek) const { return (days >> (dayOfWeek - 1) & 1U) != 0; }

    friend bool operator==(const WeeklySchedule &, const WeeklySchedule &) = default;
};

// The days alone: "daily", "Mon-Fri", "Sat,Sun", "Mon,Wed,Fri", "Fri-Mon", in English or German
// ("täglich", "Mo-Fr", "Samstag,Sonntag"), short or long, in any case; none for anything else.
std::optional<unsigned> WeekDaysOf(QStringView text);

// "DAYS HH:MM[:SS]", the days as WeekDaysOf reads them.
std::optional<WeeklySchedule> WeeklyScheduleOf(QStringView text);

// The days in their shortest form: "daily", "Mon-Fri", "Mon,Wed,Fri", "Sat,Sun" (German
// "täglich", "Mo-Fr", "Mo,Mi,Fr", "Sa,So"); WeekDaysOf reads it back.
QString WeekDaysText(unsigned days, Language language = Language::English);
// The days and the time of day, "Mon-Fri 18:00:00"; WeeklyScheduleOf reads it back.
QString WeeklyScheduleText(const WeeklySchedule &schedule);

// The moment at which a schedule's local time comes in the zone: its first showing, or the first
// second after a gap that skips it; none for a time the calendar lacks.
std::optional<qint64> ScheduledMoment(const LocalTime &time, const QTimeZone &zone);

// The first moment after the given one (in seconds since 1970-01-01 00:00:00 UTC) at which
// the schedule comes in the zone. A time of day that a change of the clocks skips comes at
// the first second after the gap; one that the clocks show twice comes once, at its first
// showing. None for a schedule without days.
std::optional<qint64> NextOccurrence(const WeeklySchedule &schedule, qint64 after,
                                     const QTimeZone &zone);
