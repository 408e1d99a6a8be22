// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "datetime/FieldTexts.h"

#include <QString>

#include <optional>

class QTimeZone;
class TextTables;

// The seconds count of the event time that the fields hold, comparable with the clock's
// (SecondsClock): nothing when the zone skips that time. When the zone shows that time twice,
// the next time the clock shows it after the clock's count given: the second pass once the
// first is over, and the last one when both are.
std::optional<qint64> EventSeconds(const FieldTexts &fields, const QTimeZone &zone,
                                   qint64 clockSeconds);

// The event of the fields measured against one clock reading.
struct MeasuredEvent {
    std::optional<qint64> eventSeconds; // nothing when the zone skips the event's time
    qint64 clockSeconds = 0;

    // Seconds from the clock to the event; positive when the event lies ahead.
    qint64 distance() const { return eventSeconds.value_or(clockSeconds) - clockSeconds; }
};

// A distance in fixed units, taken greedily: years of 365 days and months of
// 30 days, not calendar years and months.
struct DistanceParts {
    qint64 years = 0;
    qint64 months = 0;
    qint64 days = 0;
    qint64 hours = 0;
    qint64 minutes = 0;
    qint64 seconds = 0;

    friend bool operator==(const DistanceParts &, const DistanceParts &) = default;
};

DistanceParts SplitDistance(qint64 seconds);

// The distance in whole minutes, half a minute rounding up.
qint64 RoundedMinutes(qint64 seconds);

// "Distance from Event: 0 - 0 - 0;  0 : 49 : 57  Years - Months - Days; ..." in
// the current language.
QString DistanceLine(const TextTables &texts, const DistanceParts &parts);
