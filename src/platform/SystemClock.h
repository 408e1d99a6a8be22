// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "datetime/LocalTime.h"

#include <QByteArray>
#include <QTimeZone>

// The clocks of the system and the rules of its local time.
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
};
