// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datetime/ZoneTime.h"

#include "datetime/Calendar.h"

#include <QDateTime>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {

int OffsetAt(qint64 moment, const QTimeZone &zone) {
    return zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(moment, QTimeZone::utc()));
}

// The clock reading taken as if it were UTC; nothing for a year the calendar lacks.
std::optional<qint64> AsUtc(const LocalTime &time) {
    const QDate date = QDate(time.year, 1, 1).addMonths(time.month - 1).addDays(time.day - 1);
    if (!date.isValid()) {
        return std::nullopt;
    }
    return QDateTime(date, QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch() +
           qint64{time.hour} * 3600 + qint64{time.minute} * 60 + time.second;
}

} // namespace

QList<qint64> MomentsShowing(const LocalTime &time, const QTimeZone &zone) {
    const std::optional<qint64> asUtc = AsUtc(time);
    if (!asUtc) {
        return {};
    }
    // Each offset in force near the reading that maps a moment back onto it is one moment
    // showing it. Changes of offset lie days apart, so the offsets a day before and a day
    // after are all there are.
    QList<qint64> moments;
    for (const int offset :
         {OffsetAt(*asUtc - SecondsPerDay, zone), OffsetAt(*asUtc + SecondsPerDay, zone)}) {
        const qint64 moment = *asUtc - offset;
        if (OffsetAt(moment, zone) == offset && !moments.contains(moment)) {
            moments.append(moment);
        }
    }
    std::sort(moments.begin(), moments.end());
    return moments;
}

qint64 MomentOf(const LocalTime &reading) {
    return AsUtc(reading).value_or(0) - reading.utcOffset;
}

LocalTime LocalTimeAt(qint64 moment, const QTimeZone &zone) {
    // A zone that cannot be read gives no reading at all: UTC's is at least a time.
    const QDateTime local =
        QDateTime::fromSecsSinceEpoch(moment, zone.isValid() ? zone : QTimeZone::utc());
    const QDate date = local.date();
    const QTime time = local.time();
    return {date.year(),   date.month(),  date.day(),           time.hour(),
            time.minute(), time.second(), local.offsetFromUtc()};
}

QString ZoneName(const QTimeZone &zone, qint64 moment) {
    const int offset = OffsetAt(moment, zone);
    const int minutes = std::abs(offset) / 60;
    return QStringLiteral("%1 (UTC%2%3:%4)")
        .arg(QString::fromUtf8(zone.id()), offset < 0 ? QStringLiteral("-") : QStringLiteral("+"))
        .arg(minutes / 60, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}
