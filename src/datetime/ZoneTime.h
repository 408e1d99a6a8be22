// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "datetime/LocalTime.h"

#include <QList>
#include <QString>
#include <QTimeZone>

// The moments, in seconds since 1970-01-01 00:00:00 UTC, at which the zone's clocks show the
// local time, earliest first: none in a gap that a change to daylight-saving time skips, two
// in an hour that the change back repeats, one otherwise. Parts beyond their range run on
// as the calendar does (day 31 of April is 1 May); a year the calendar lacks shows none.
QList<qint64> MomentsShowing(const LocalTime &time, const QTimeZone &zone);

// The moment of a clock reading, told apart by the offset it carries.
qint64 MomentOf(const LocalTime &reading);

// The local time in the zone at the moment, with its offset; UTC's for a zone that is not valid.
LocalTime LocalTimeAt(qint64 moment, const QTimeZone &zone);

// The zone as a user knows it, with its offset at the moment: "Asia/Tokyo (UTC+09:00)".
QString ZoneName(const QTimeZone &zone, qint64 moment);
