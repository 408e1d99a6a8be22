// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datetime/Calendar.h"

#include <QDate>

namespace {

QDate CountOrigin() {
    return {2022, 1, 1};
}

} // namespace

qint64 SecondsSinceOrigin(const LocalTime &time) {
    // Years before the origin add no whole years; only their months and days count.
    // Going by months from the year's start lets QDate carry a month past December
    // and a day past the month's end.
    const QDate origin = CountOrigin();
    const QDate yearStart(time.year, 1, 1);
    const qint64 yearDays = time.year > origin.year() ? origin.daysTo(yearStart) : 0;
    const qint64 monthDays = yearStart.daysTo(yearStart.addMonths(time.month - 1));
    const qint64 days = yearDays + monthDays + (time.day - 1);
    return days * SecondsPerDay + qint64{time.hour} * 3600 + qint64{time.minute} * 60 + time.second;
}

int DaysInMonth(int year, int month) {
    const QDate monthStart(year, month, 1);
    return monthStart.isValid() ? monthStart.daysInMonth() : 30;
}

qint64 SecondsClock::secondsAt(const LocalTime &clock) {
    const LocalTime hourStart{clock.year, clock.month, clock.day, clock.hour, 0, 0};
    if (hourStart != m_hourStart) {
        m_hourStart = hourStart;
        m_hourStartSeconds = SecondsSinceOrigin(hourStart);
    }
    return m_hourStartSeconds + qint64{clock.minute} * 60 + clock.second - clock.utcOffset;
}
