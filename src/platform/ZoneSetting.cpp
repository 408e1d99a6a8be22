// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ZoneSetting.h"

#include "datetime/Calendar.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QtGlobal>

#include <cctype>
#include <ctime>
#include <utility>

namespace {

// Reads a rule from left to right, as the C library does.
class RuleReader {
public:
    explicit RuleReader(const QByteArray &text) : m_text(text) {}

    bool atEnd() const { return m_at == m_text.size(); }
    bool atName() const { return !atEnd() && (m_text[m_at] == '<' || IsLetter(m_text[m_at])); }
    bool atOffset() const {
        return !atEnd() && (IsDigit(m_text[m_at]) || m_text[m_at] == '+' || m_text[m_at] == '-');
    }
    QByteArray rest() const { return m_text.mid(m_at); }

    // Three letters at least, or a name in angle brackets of letters, digits and signs.
    std::optional<QByteArray> name() {
        qsizetype end = m_at;
        QByteArray name;
        if (m_text[m_at] == '<') {
            end = m_text.indexOf('>', m_at);
            if (end < 0) {
                return std::nullopt;
            }
            name = m_text.mid(m_at + 1, end - m_at - 1);
            ++end;
            for (const char c : name) {
                if (!IsLetter(c) && !IsDigit(c) && c != '+' && c != '-') {
                    return std::nullopt;
                }
            }
        } else {
            while (end < m_text.size() && IsLetter(m_text[end])) {
                ++end;
            }
            name = m_text.mid(m_at, end - m_at);
        }
        if (name.size() < 3) {
            return std::nullopt;
        }
        m_at = end;
        return name;
    }

    // "[+-]hh[:mm[:ss]]", hours west of UTC: the seconds and the text they were read from.
    std::optional<std::pair<int, QByteArray>> offset() {
        const qsizetype start = m_at;
        int sign = 1;
        if (m_text[m_at] == '+' || m_text[m_at] == '-') {
            sign = m_text[m_at++] == '-' ? -1 : 1;
        }
        int seconds = 0;
        int unit = 3600;
        for (const int limit : {24, 59, 59}) {
            const std::optional<int> part = number(limit);
            if (!part) {
                return std::nullopt;
            }
            seconds += *part * unit;
            unit /= 60;
            if (unit == 0 || atEnd() || m_text[m_at] != ':') {
                break;
            }
            ++m_at;
        }
        return std::pair{sign * seconds, m_text.mid(start, m_at - start)};
    }

private:
    static bool IsLetter(char c) { return std::isalpha(static_cast<unsigned char>(c)) != 0; }
    static bool IsDigit(char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }

    // One or two digits, up to the limit.
    std::optional<int> number(int limit) {
        int value = 0;
        const qsizetype start = m_at;
        while (m_at < m_text.size() && m_at - start < 2 && IsDigit(m_text[m_at])) {
            value = value * 10 + (m_text[m_at++] - '0');
        }
        if (m_at == start || value > limit) {
            return std::nullopt;
        }
        return value;
    }

    const QByteArray &m_text;
    qsizetype m_at = 0;
};

#ifndef Q_OS_WIN
// The zone the computer itself is set to, as it is without TZ; UTC when that cannot be read.
QTimeZone SystemsOwnZone() {
    const QString target = QFileInfo(QStringLiteral("/etc/localtime")).symLinkTarget();
    const QString zoneFolder = QStringLiteral("/zoneinfo/");
    if (const qsizetype at = target.indexOf(zoneFolder); at >= 0) {
        const QTimeZone zone(target.mid(at + zoneFolder.size()).toUtf8());
        if (zone.isValid()) {
            return zone;
        }
    }
    QFile named(QStringLiteral("/etc/timezone"));
    if (named.open(QIODevice::ReadOnly)) {
        const QTimeZone zone(named.readLine().trimmed());
        if (zone.isValid()) {
            return zone;
        }
    }
    return QTimeZone::utc();
}

// A TZ value the C library takes for a zone file: ":name", an absolute path or a file below
// the zone folder. Everything else it reads as a rule.
bool NamesZoneFile(const QByteArray &value) {
    if (value.isEmpty() || value.startsWith(':')) {
        return true;
    }
    if (value.startsWith('/')) {
        return QFileInfo(QString::fromLocal8Bit(value)).isFile();
    }
    const QByteArray folder =
        qEnvironmentVariableIsSet("TZDIR") ? qgetenv("TZDIR") : QByteArray("/usr/share/zoneinfo");
    return QFileInfo(QString::fromLocal8Bit(folder + '/' + value)).isFile();
}

// Whether the zone has the offsets the C library gives for the coming year.
bool AgreesWithTheCLibrary(const QTimeZone &zone) {
    ::tzset();
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    for (int month = 0; month <= 12; ++month) {
        const std::time_t moment = std::time_t(now + month * 30 * SecondsPerDay);
        std::tm local{};
        if (::localtime_r(&moment, &local) == nullptr ||
            local.tm_gmtoff !=
                zone.offsetFromUtc(QDateTime::fromSecsSinceEpoch(moment, QTimeZone::utc()))) {
            return false;
        }
    }
    return true;
}

// The rule with its two names, both in angle brackets, replaced by plain ones.
QByteArray WithNeutralNames(const QByteArray &rule) {
    const qsizetype standardEnd = rule.indexOf('>');
    const qsizetype savingStart = rule.indexOf('<', standardEnd);
    const qsizetype savingEnd = rule.indexOf('>', savingStart);
    return "<STD>" + rule.mid(standardEnd + 1, savingStart - standardEnd - 1) + "<DST>" +
           rule.mid(savingEnd + 1);
}

// The zone of a TZ rule, as the C library reads it; none when Qt cannot give it.
std::optional<QTimeZone> ZoneOfRule(const QByteArray &value) {
    const std::optional<ZoneRule> rule = ReadZoneRule(value);
    if (!rule) {
        return std::nullopt;
    }
    QTimeZone zone =
        rule->withChanges.isEmpty() ? QTimeZone(rule->utcOffset) : QTimeZone(rule->withChanges);
    if (!zone.isValid() && !rule->withChanges.isEmpty()) {
        // Qt refuses some names ("UTC", "GMT") in a rule; the names change no offset.
        zone = QTimeZone(WithNeutralNames(rule->withChanges));
    }
    if (!zone.isValid() || !AgreesWithTheCLibrary(zone)) {
        return std::nullopt;
    }
    return zone;
}
#endif

} // namespace

std::optional<ZoneRule> ReadZoneRule(const QByteArray &value) {
    RuleReader reader(value);
    if (!reader.atName()) {
        return std::nullopt;
    }
    const std::optional<QByteArray> standardName = reader.name();
    if (!standardName || !reader.atOffset()) {
        return std::nullopt;
    }
    const auto standardOffset = reader.offset();
    if (!standardOffset) {
        return std::nullopt;
    }
    ZoneRule rule{-standardOffset->first, {}};
    if (reader.atEnd()) {
        return rule;
    }
    const std::optional<QByteArray> savingName = reader.atName() ? reader.name() : std::nullopt;
    if (!savingName) {
        return std::nullopt;
    }
    rule.withChanges = '<' + *standardName + '>' + standardOffset->second + '<' + *savingName + '>';
    if (reader.atOffset()) {
        const auto savingOffset = reader.offset();
        if (!savingOffset) {
            return std::nullopt;
        }
        rule.withChanges += savingOffset->second;
    }
    // Without dates of its own a rule changes on the C library's default dates, the US ones.
    const QByteArray changes = reader.atEnd() ? QByteArray(",M3.2.0,M11.1.0") : reader.rest();
    if (!changes.startsWith(',')) {
        return std::nullopt;
    }
    rule.withChanges += changes;
    return rule;
}

ZoneReading LocalZone::read() {
#ifndef Q_OS_WIN
    // Qt takes some rules for names of its own ("UTC-3" for three hours behind UTC) and cannot
    // read others ("GMT+2"): a rule is read here as the C library reads it.
    const QByteArray value = qgetenv("TZ");
    if (m_ruleReading && value == m_ruleValue) {
        return *m_ruleReading;
    }
    if (qEnvironmentVariableIsSet("TZ") && !NamesZoneFile(value)) {
        const std::optional<QTimeZone> zone = ZoneOfRule(value);
        m_ruleValue = value;
        m_ruleReading = zone ? ZoneReading{*zone, {}} : ZoneReading{SystemsOwnZone(), value};
        return *m_ruleReading;
    }
#endif
    const QTimeZone system = QTimeZone::systemTimeZone();
    if (system.isValid()) {
        return {system, {}};
    }
    const QByteArray name = QTimeZone::systemTimeZoneId();
#ifndef Q_OS_WIN
    return {SystemsOwnZone(), name};
#else
    return {QTimeZone::utc(), name};
#endif
}
