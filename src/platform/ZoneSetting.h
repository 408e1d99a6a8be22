// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QTimeZone>

#include <optional>

// The local time zone as the C library reads it, and what could not be read of it.
struct ZoneReading {
    QTimeZone zone; // always valid
    // The zone's name as the computer gives it, when it could not be read and `zone` is the
    // system's own zone, or UTC, in its place; empty when it was read.
    QByteArray unreadable;
};

// A TZ value in the C library's rule form, "std offset [dst [offset] [,start,end]]": "GMT+2",
// "UTC-3", "<+0530>-5:30", "CET-1CEST,M3.5.0,M10.5.0/3". Its offsets count hours west of UTC,
// so "UTC-3" is three hours ahead of it.
struct ZoneRule {
    int utcOffset = 0; // seconds east of UTC outside daylight-saving time
    // The rule with both names in angle brackets and the change dates spelt out (the C
    // library's own when the rule names none); empty for a zone without daylight-saving time.
    QByteArray withChanges;
};

// The rule a TZ value states; none for a text of no such form ("Foo/Bar", "Foo").
std::optional<ZoneRule> ReadZoneRule(const QByteArray &value);

// The zone the TZ variable names, or the system's setting without one. A rule, which Qt reads
// otherwise than the C library or not at all, gives the zone the C library gives; what cannot
// be read falls back to the system's own zone, or UTC.
class LocalZone {
public:
    ZoneReading read();

private:
    // A rule is read again only once the variable has changed.
    QByteArray m_ruleValue;
    std::optional<ZoneReading> m_ruleReading;
};
