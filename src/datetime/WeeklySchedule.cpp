// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datetime/WeeklySchedule.h"

#include "datetime/Calendar.h"
#include "datetime/NumberText.h"
#include "datetime/ZoneTime.h"

#include <QDate>
#include <QDateTime>
#include <QStringList>

#include <array>

namespace {

using namespace Qt::Literals::StringLiterals;

// Each day's names, Monday first: the English and German short forms, then the long ones.
constexpr std::array<std::array<QStringView, 4>, 7> Days{{
    {u"mon", u"mo", u"monday", u"montag"},
    {u"tue", u"di", u"tuesday", u"dienstag"},
    {u"wed", u"mi", u"wednesday", u"mittwoch"},
    {u"thu", u"do", u"thursday", u"donnerstag"},
    {u"fri", u"fr", u"friday", u"freitag"},
    {u"sat", u"sa", u"saturday", u"samstag"},
    {u"sun", u"so", u"sunday", u"sonntag"},
}};

// 0 for Monday to 6 for Sunday; none for no day's name.
std::optional<int> DayIndexOf(QStringView name) {
    const QString lower = name.trimmed().toString().toLower();
    for (int index = 0; index < int(Days.size()); ++index) {
        for (const QStringView each : Days.at(index)) {
            if (lower == each) {
                return index;
            }
        }
    }
    return std::nullopt;
}

QString ShortName(int index, Language language) {
    static constexpr std::array<QStringView, 7> English{u"Mon", u"Tue", u"Wed", u"Thu",
                                                        u"Fri", u"Sat", u"Sun"};
    static constexpr std::array<QStringView, 7> German{u"Mo", u"Di", u"Mi", u"Do",
                                                       u"Fr", u"Sa", u"So"};
    return (language == Language::English ? English : German).at(index).toString();
}

qint64 OffsetFromUtcAt(qint64 moment, const QTimeZone &zone) {
    return zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(moment, QTimeZone::utc()));
}

// The first second after the gap that skips the local time: the moment of the change, found
// from the offsets before and after it.
std::optional<qint64> EndOfGap(const LocalTime &time, const QTimeZone &zone) {
    const qint64 asUtc =
        QDateTime(QDate(time.year, time.month, time.day), QTime(0, 0), QTimeZone::utc())
            .toSecsSinceEpoch() +
        qint64{time.hour} * 3600 + qint64{time.minute} * 60 + time.second;
    // Before the gap the clock showed less; read with the offset before, the time lies past
    // the change, which lies between that moment and the one the offset after gives.
    qint64 late = asUtc - OffsetFromUtcAt(asUtc - SecondsPerDay, zone);
    qint64 early = asUtc - OffsetFromUtcAt(asUtc + SecondsPerDay, zone);
    if (early >= late) {
        return std::nullopt;
    }
    // The change is the first moment whose offset is the one after: halve until it is found.
    const qint64 offsetAfter = OffsetFromUtcAt(late, zone);
    while (late - early > 1) {
        const qint64 middle = early + (late - early) / 2;
        (OffsetFromUtcAt(middle, zone) == offsetAfter ? late : early) = middle;
    }
    return late;
}

} // namespace

std::optional<unsigned> WeekDaysOf(QStringView text) {
    const QString lower = text.trimmed().toString().toLower();
    if (lower == u"daily" || lower == u"täglich" || lower == u"taeglich") {
        return WeeklySchedule::EveryDay;
    }
    unsigned days = 0;
    for (const QString &part : lower.split(u',')) {
        const QStringList ends = part.split(u'-');
        if (ends.size() > 2) {
            return std::nullopt;
        }
        const std::optional<int> first = DayIndexOf(ends.constFirst());
        const std::optional<int> last = DayIndexOf(ends.constLast());
        if (!first || !last) {
            return std::nullopt;
        }
        // A range may run over the week's end: "Fri-Mon".
        for (int day = *first;; day = (day + 1) % 7) {
            days |= 1U << day;
            if (day == *last) {
                break;
            }
        }
    }
    return days;
}

std::optional<WeeklySchedule> WeeklyScheduleOf(QStringView text) {
    const QStringView trimmed = text.trimmed();
    const qsizetype blank = trimmed.lastIndexOf(u' ');
    if (blank < 0) {
        return std::nullopt;
    }
    const std::optional<unsigned> days = WeekDaysOf(trimmed.left(blank));
    const std::optional<TimeOfDay> time = TimeOfDayOf(trimmed.sliced(blank + 1));
    if (!days || !time) {
        return std::nullopt;
    }
    return WeeklySchedule{*days, *time};
}

QString WeekDaysText(unsigned days, Language language) {
    days &= WeeklySchedule::EveryDay;
    if (days == WeeklySchedule::EveryDay) {
        return language == Language::English ? u"daily"_s : u"täglich"_s;
    }
    // Runs of three days or more are ranges; shorter ones are listed.
    QStringList parts;
    for (int day = 0; day < 7;) {
        if ((days >> day & 1U) == 0) {
            ++day;
            continue;
        }
        int last = day;
        while (last + 1 < 7 && (days >> (last + 1) & 1U) != 0) {
            ++last;
        }
        if (last - day >= 2) {
            parts.append(ShortName(day, language) + u'-' + ShortName(last, language));
        } else {
            for (int each = day; each <= last; ++each) {
                parts.append(ShortName(each, language));
            }
        }
        day = last + 1;
    }
    return parts.join(u',');
}

QString WeeklyScheduleText(const WeeklySchedule &schedule) {
    return WeekDaysText(schedule.days) + u' ' + NumberText(schedule.time.hour, 2) + u':' +
           NumberText(schedule.time.minute, 2) + u':' + NumberText(schedule.time.second, 2);
}

std::optional<qint64> ScheduledMoment(const LocalTime &time, const QTimeZone &zone) {
    const QList<qint64> moments = MomentsShowing(time, zone);
    return moments.isEmpty() ? EndOfGap(time, zone) : std::optional(moments.first());
}

std::optional<qint64> NextOccurrence(const WeeklySchedule &schedule, qint64 after,
                                     const QTimeZone &zone) {
    if ((schedule.days & WeeklySchedule::EveryDay) == 0) {
        return std::nullopt;
    }
    const LocalTime now = LocalTimeAt(after, zone);
    const QDate today(now.year, now.month, now.day);
    // A week and a day always hold the next one, even when today's has just passed.
    for (int ahead = -1; ahead <= 8; ++ahead) {
        const QDate day = today.addDays(ahead);
        if (!schedule.fallsOn(day.dayOfWeek())) {
            continue;
        }
        const LocalTime time{day.year(),         day.month(),          day.day(),
                             schedule.time.hour, schedule.time.minute, schedule.time.second};
        const std::optional<qint64> moment = ScheduledMoment(time, zone);
        if (moment && *moment > after) {
            return moment;
        }
    }
    return std::nullopt;
}
