// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "datetime/LocalTime.h"

#include <QStringView>

#include <optional>

// The ways a user writes a moment or a duration on the command line, read into numbers. The
// numbers are not checked against a calendar here: 2027-02-31 reads as day 31 of February.

// A time of day without a date: the next time the clock shows it.
struct TimeOfDay {
    int hour = 0;
    int minute = 0;
    int second = 0;

    friend bool operator==(const TimeOfDay &, const TimeOfDay &) = default;
};

// "23:30" or "23:30:15" (the hour may have one digit); none for a time the clock never shows.
std::optional<TimeOfDay> TimeOfDayOf(QStringView text);

// "2027-01-02 23:30", "2027-01-02 23:30:15", or either with a "T" between date and time. The
// seconds are 0 when left out.
std::optional<LocalTime> DateTimeOf(QStringView text);

// A duration, in seconds:
//   "90", "+90"             minutes, as shutdown counts them
//   "90m", "90min", "45s", "2h", "2d"
//   "1h30m", "1h 30m", "2d 3h", "1h1m1s"   units from days to seconds, each once, in that order
//   "1h30", "1m30"          a last number without a unit counts the unit after the one before
//   "1:30", "1:30:15"       hours and minutes, and seconds
// Any of them may start with "+". A count too large for any use reads as HugeDuration.
std::optional<qint64> DurationSecondsOf(QStringView text);
inline constexpr qint64 HugeDuration = qint64(1) << 62;
