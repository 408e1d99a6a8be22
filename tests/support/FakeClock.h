// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "datetime/ZoneTime.h"
#include "platform/SystemClock.h"

#include <QList>

#include <algorithm>

// A clock that moves only when a test moves it.
class FakeClock : public virtual SystemClock {
public:
    // The clock as the desktop shows it in the zone. Its offset need not be set: when it does
    // not fit the zone at that time, the first moment that shows the time is meant.
    LocalTime now{2023, 9, 27, 9, 10, 3};
    QTimeZone zone = QTimeZone::utc();
    // The time elapsed, which setting the clock leaves as it is.
    qint64 elapsedMs = 0;
    // The name of a zone that could not be read; `zone` is the one in its place.
    QByteArray unreadZone;

    LocalTime localTime() override { return LocalTimeAt(Moment(now, zone), zone); }
    QTimeZone timeZone() override { return zone; }
    qint64 elapsedMilliseconds() override { return elapsedMs; }
    QByteArray unreadableZone() override { return unreadZone; }

    // Lets the given seconds pass on the clock, forward or back, across any calendar boundary
    // and change of the zone's offset. Back, the clock is set: no time passes.
    void advanceClock(qint64 seconds) {
        now = after(seconds);
        elapsedMs += std::max<qint64>(0, seconds) * 1000;
    }
    // The clock is set forward or back by the given seconds, with no time passing.
    void setClock(qint64 seconds) { now = after(seconds); }

    // What the clock will show once the seconds have passed.
    LocalTime after(qint64 seconds) const { return LocalTimeAt(Moment(now, zone) + seconds, zone); }

    static qint64 Moment(const LocalTime &time, const QTimeZone &zone) {
        const QList<qint64> moments = MomentsShowing(time, zone);
        for (const qint64 moment : moments) {
            if (LocalTimeAt(moment, zone).utcOffset == time.utcOffset) {
                return moment;
            }
        }
        Q_ASSERT(!moments.isEmpty());
        return moments.first();
    }
};
