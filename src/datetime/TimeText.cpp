// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datetime/TimeText.h"

#include "datetime/NumberText.h"

namespace {

QString DatePart(const LocalTime &time) {
    // The fixed widths make dates with four-digit years sort as text in the order of time.
    return NumberText(time.year, 4) + u'-' + NumberText(time.month, 2) + u'-' +
           NumberText(time.day, 2);
}

QString TimePart(const LocalTime &time, QChar separator) {
    return NumberText(time.hour, 2) + separator + NumberText(time.minute, 2) + separator +
           NumberText(time.second, 2);
}

} // namespace

// Modes are compared with case, so "Date" matches none of them and falls through to the full
// stamp.
QString NowText(const QString &mode, const LocalTime &now) {
    if (mode == u"date") {
        return DatePart(now);
    }
    if (mode == u"time") {
        return TimePart(now, u'.');
    }
    if (mode == u"timewc") {
        return TimePart(now, u':');
    }
    // Only "timewc" puts colons between the time parts; this form uses dots like "time".
    return DatePart(now) + u'_' + TimePart(now, u'.');
}
