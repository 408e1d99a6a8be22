// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "datetime/LocalTime.h"

#include <QtGlobal>

inline constexpr qint64 SecondsPerDay = 86400;

// Seconds from the count origin, 2022-01-01 00:00:00 local time, to the given
// moment; negative before it. The Gregorian calendar applies, and parts beyond
// their range run on into the next unit: day 31 of February 2024 is 2 March 2024,
// and month 13 is January of the next year. Countdown and event distance are
// differences of such counts; 64 bits keep them exact for every year the
// input fields can hold.
qint64 SecondsSinceOrigin(const LocalTime &time);

// Length of the month in the Gregorian calendar; 30 for a month outside 1 to 12.
int DaysInMonth(int year, int month);

// Seconds counts of successive clock readings: the calendar count less the reading's UTC
// offset, so that the difference to an event's count (EventSeconds) is the time that really
// passes, across changes to and from daylight-saving time. The countdown reads the clock on
// every step, so the count of the hour's start is kept and only the minutes and seconds are
// added while the hour stays the same.
class SecondsClock {
public:
    qint64 secondsAt(const LocalTime &clock);

private:
    LocalTime m_hourStart{2022, 1, 1, 0, 0, 0};
    qint64 m_hourStartSeconds = 0;
};
