// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "datetime/LocalTime.h"
#include "platform/OneShotTimer.h"

#include <QByteArray>
#include <QObject>
#include <QTimeZone>

#include <functional>
#include <memory>

// The clocks of the system, the rules of its local time, and timers set by them.
class SystemClock {
public:
    virtual ~SystemClock() = default;

    // The clock now, with the UTC offset in force.
    virtual LocalTime localTime() = 0;
    // The rules of the local clock: when it changes to and from daylight-saving time.
    virtual QTimeZone timeZone() = 0;
    // Milliseconds from a fixed point, counting sleep too, that no setting of the clock moves:
    // what a duration counts.
    virtual qint64 elapsedMilliseconds() = 0;
    // The local zone's name when it could not be read, empty when it was: timeZone() gives the
    // system's own zone, or UTC, in its place.
    virtual QByteArray unreadableZone() = 0;

    // A timer that fires once, at the millisecond it is started for; it stands still while the
    // computer sleeps, and calls nothing once it has gone.
    virtual std::unique_ptr<OneShotTimer> createTimer(std::function<void()> fired) = 0;
    // The clock now in milliseconds since 1970 (UTC), to set a timer for a second of the clock.
    virtual qint64 clockMilliseconds() = 0;
    // Calls back, in place of the call given before, each time the clock was set or the local
    // time zone may have changed; never once the context object has gone.
    virtual void whenClockChanges(QObject *context, std::function<void()> changed) = 0;
};
