// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datetime/SpokenTime.h"

#include <QRegularExpression>

#include <array>

namespace {

using namespace Qt::Literals::StringLiterals;

// Counts beyond this are far past any event that can be set; below it no sum overflows.
constexpr qint64 LargestCount = qint64(1000) * 1000 * 1000 * 1000;

// Parses typed times of day, dates with times, and durations; a text in no known form gives
// nothing. DurationSecondsOf tries a bare number of minutes, then a clock form, and leaves the
// rest to UnitSecondsOf. These forms all add up through CountOf and Sum, which turn an oversized
// count into HugeDuration instead of refusing it. Number gives 0 for a group that matched nothing,
// so omitted seconds count as 0.
int Number(const QRegularExpressionMatch &match, int group) {
    return match.capturedView(group).isEmpty() ? 0 : match.capturedView(group).toInt();
}

bool IsClockTime(int hour, int minute, int second) {
    return hour <= 23 && minute <= 59 && second <= 59;
}

// Digits as a count, HugeDuration's share when too long for any use.
qint64 CountOf(QStringView digits) {
    // LargestCount itself has 13 digits. Any 13-digit number fits 64 bits, and Sum catches those
    // above the limit; a longer one becomes a value that Sum also catches.
    if (digits.size() > 13) {
        return LargestCount + 1;
    }
    return digits.toLongLong();
}

qint64 Sum(qint64 total, qint64 count, qint64 unitSeconds) {
    if (total > HugeDuration || count > LargestCount) {
        return HugeDuration;
    }
    // The product is at most 10^12 days of 86400 seconds, 8.64e16, well within 64 bits.
    return total + count * unitSeconds;
}

struct Unit {
    QStringView names; // the spellings, longest first, separated by "|"
    qint64 seconds;
};

constexpr std::array<Unit, 4> Units{{{u"d", 86400}, {u"h", 3600}, {u"min|m", 60}, {u"s", 1}}};

// "1h 30m", "1h30", "2d": units in order, each once, a last bare number in the next unit.
std::optional<qint64> UnitSecondsOf(QStringView text) {
    // \G ties the match to position, so stray characters are not skipped to reach a later number.
    // "min" stands before "m", or "30min" would match as "30m" and leave "in" behind.
    static const QRegularExpression part(u"\\G\\s*([0-9]+)\\s*(min|d|h|m|s)?"_s);
    qint64 total = 0;
    std::size_t nextUnit = 0;
    qsizetype position = 0;
    bool bareNumberSeen = false;
    while (position < text.size()) {
        const QRegularExpressionMatch match = part.match(text, position);
        if (!match.hasMatch() || match.capturedLength() == 0 || bareNumberSeen) {
            return std::nullopt;
        }
        position = match.capturedEnd();
        const QStringView unitName = match.capturedView(2);
        std::size_t unit = nextUnit;
        if (unitName.isEmpty()) {
            // Only after a unit, and only as the last part.
            if (nextUnit == 0 || nextUnit >= Units.size()) {
                return std::nullopt;
            }
            bareNumberSeen = true;
        } else {
            // The search starts after the last unit used, so a repeated or larger one, as in "5m
            // 2h", is not found and the text is refused. Units may be left out, as in "1d 5s".
            while (unit < Units.size() && !Units[unit].names.split(u'|').contains(unitName)) {
                ++unit;
            }
            if (unit >= Units.size()) {
                return std::nullopt;
            }
        }
        // For "1h30" this adds 3600, then 30 in the next unit, minutes, for 5400.
        total = Sum(total, CountOf(match.capturedView(1)), Units[unit].seconds);
        nextUnit = unit + 1;
    }
    return nextUnit == 0 ? std::nullopt : std::optional<qint64>(total);
}

} // namespace

std::optional<TimeOfDay> TimeOfDayOf(QStringView text) {
    static const QRegularExpression form(u"^([0-9]{1,2}):([0-9]{2})(?::([0-9]{2}))?$"_s);
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    const TimeOfDay time{Number(match, 1), Number(match, 2), Number(match, 3)};
    if (!IsClockTime(time.hour, time.minute, time.second)) {
        return std::nullopt;
    }
    return time;
}

std::optional<LocalTime> DateTimeOf(QStringView text) {
    static const QRegularExpression form(
        u"^([0-9]{4})-([0-9]{2})-([0-9]{2})[ T]([0-9]{2}):([0-9]{2})(?::([0-9]{2}))?$"_s);
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch()) {
        return std::nullopt;
    }
    // Only the shape has been checked: month 13 or hour 25 is passed on as written.
    LocalTime time;
    time.year = Number(match, 1);
    time.month = Number(match, 2);
    time.day = Number(match, 3);
    time.hour = Number(match, 4);
    time.minute = Number(match, 5);
    time.second = Number(match, 6);
    return time;
}

std::optional<qint64> DurationSecondsOf(QStringView text) {
    QStringView rest = text.trimmed();
    if (rest.startsWith(u'+')) {
        rest = rest.sliced(1).trimmed();
    }
    static const QRegularExpression minutes(u"^[0-9]+$"_s);
    // This form is tested first because UnitSecondsOf refuses a number with no unit before it;
    // "90" gives 5400 seconds.
    if (minutes.match(rest).hasMatch()) {
        return Sum(0, CountOf(rest), 60);
    }
    static const QRegularExpression clock(u"^([0-9]+):([0-9]{2})(?::([0-9]{2}))?$"_s);
    if (const QRegularExpressionMatch match = clock.match(rest); match.hasMatch()) {
        const int minute = Number(match, 2);
        const int second = Number(match, 3);
        if (minute > 59 || second > 59) {
            return std::nullopt;
        }
        // The hours may exceed a day, so "36:00" gives 129600 seconds.
        return Sum(minute * 60 + second, CountOf(match.capturedView(1)), 3600);
    }
    return UnitSecondsOf(rest);
}
