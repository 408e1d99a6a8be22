// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/Settings.h"

#include "datetime/NumberText.h"
#include "files/TextFile.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLatin1StringView>
#include <QLocale>

#include <algorithm>
#include <cerrno>

namespace {

constexpr QLatin1StringView LanguageKey("Language = ");
constexpr QLatin1StringView StartPositionKey("StartPosition = ");
constexpr QLatin1StringView HideWhenActiveKey("HideWhenActive = ");
constexpr QLatin1StringView LoopTimeKey("LoopTime = ");
// Lines that files of earlier versions lack; their values then stay the defaults.
constexpr QLatin1StringView WarningTimeKey("WarningTime = ");
constexpr QLatin1StringView KeepAwakeKey("KeepAwake = ");
constexpr QLatin1StringView ScheduleKey("Schedule = ");
constexpr QLatin1StringView ScheduleWakeKey("ScheduleWake = ");

// "Mon-Fri 18:00:00 2027-01-04T18:00:00+01:00 Shutdown": the days, the time, the occurrence armed
// last and the action, whose name may hold blanks.
QString KeptScheduleText(const KeptSchedule &kept) {
    const QDateTime occurrence = QDateTime::fromSecsSinceEpoch(kept.occurrence, Qt::UTC);
    return WeeklyScheduleText(kept.schedule) + u' ' + occurrence.toString(Qt::ISODate) + u' ' +
           kept.action;
}

std::optional<KeptSchedule> KeptScheduleOf(QStringView value) {
    const QList<QStringView> parts = value.split(u' ', Qt::SkipEmptyParts);
    if (parts.size() < 4) {
        return std::nullopt;
    }
    const std::optional<WeeklySchedule> schedule =
        WeeklyScheduleOf(parts.at(0).toString() + u' ' + parts.at(1).toString());
    const QDateTime occurrence = QDateTime::fromString(parts.at(2).toString(), Qt::ISODate);
    if (!schedule || !occurrence.isValid()) {
        return std::nullopt;
    }
    const QStringView action = value.sliced(parts.at(3).data() - value.data()).trimmed();
    return KeptSchedule{*schedule, occurrence.toSecsSinceEpoch(), action.toString()};
}

QString TrueOrFalse(bool value) {
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

// Only a line that begins with the key exactly belongs to it; the rest, trimmed, is its value.
bool ValueOfKey(QStringView line, QLatin1StringView key, QStringView &value) {
    if (!line.startsWith(key)) {
        return false;
    }
    value = line.sliced(key.size()).trimmed();
    return true;
}

// A language names itself in a few printable letters; anything else is no language a user wrote
// and must not be written back as read.
bool IsReadableLanguage(QStringView value) {
    constexpr qsizetype LongestName = 32;
    return value.size() <= LongestName && std::all_of(value.begin(), value.end(), [](QChar c) {
               return c.isPrint() && c != QChar::ReplacementCharacter;
           });
}

// The setting's name, as the findings say it: the key without " = ".
QString SettingName(QLatin1StringView key) {
    return key.chopped(3).toString();
}

// A number of the file taken within its range; what had to be changed is a finding.
int WithinRange(QLatin1StringView key, QStringView value, int lowest, int highest,
                QList<FileFinding> &reports) {
    const int read = IntegerValue(value);
    const int taken = std::clamp(read, lowest, highest);
    if (taken != read) {
        reports.append({Msg::SettingOutOfRange,
                        {SettingName(key), value.toString(), QString::number(lowest),
                         QString::number(highest), QString::number(taken)}});
    }
    return taken;
}

// What no editor writes into a settings file: a NUL or other control character, or a line longer
// than any value needs.
// Text in UTF-16 with the big-endian byte-order mark, which the reader refuses. Only a plain
// file is opened: a pipe would wait for a writer.
bool IsBigEndianText(const QString &path) {
    QFile file(path);
    return QFileInfo(path).isFile() && file.open(QIODevice::ReadOnly) &&
           file.read(2) == QByteArray("\xFE\xFF", 2);
}

bool IsUnreadableLine(QStringView line) {
    constexpr qsizetype LongestLine = 1024;
    return line.size() > LongestLine || std::any_of(line.begin(), line.end(), [](QChar c) {
               return c.category() == QChar::Other_Control && c != u'\t';
           });
}

// Returns whether the line belongs to a setting.
bool ApplySettingsLine(QStringView line, SettingsValues &values, const QString &defaultLanguage,
                       QList<FileFinding> &reports) {
    QStringView value;
    if (ValueOfKey(line, LanguageKey, value)) {
        if (IsReadableLanguage(value)) {
            values.language = value.toString();
        } else {
            values.language = defaultLanguage;
            reports.append({Msg::SettingUnreadable, {SettingName(LanguageKey), defaultLanguage}});
        }
    } else if (ValueOfKey(line, StartPositionKey, value)) {
        const qsizetype comma = value.indexOf(u',');
        if (comma >= 0) {
            values.startPosition =
                QPoint(IntegerValue(value.first(comma)), IntegerValue(value.sliced(comma + 1)));
        }
    } else if (ValueOfKey(line, HideWhenActiveKey, value)) {
        // Anything but the exact text leaves a flag set by an earlier line alone.
        if (value == u"True") {
            values.hideWhenActive = true;
        }
    } else if (ValueOfKey(line, LoopTimeKey, value)) {
        values.loopTime = WithinRange(LoopTimeKey, value, MinLoopTime, MaxLoopTime, reports);
    } else if (ValueOfKey(line, WarningTimeKey, value)) {
        values.warningTime = WithinRange(WarningTimeKey, value, 0, MaxWarningTime, reports);
    } else if (ValueOfKey(line, KeepAwakeKey, value)) {
        if (value == u"True" || value == u"False") {
            values.keepAwake = value == u"True";
        }
    } else if (ValueOfKey(line, ScheduleKey, value)) {
        // A line that reads as no schedule arms none; the user's own commands are not guessed.
        values.schedule = KeptScheduleOf(value);
    } else if (ValueOfKey(line, ScheduleWakeKey, value)) {
        if (value == u"True" || value == u"False") {
            values.scheduleWake = value == u"True";
        }
    } else {
        return false;
    }
    return true;
}

} // namespace

QString FirstStartLanguage(const QStringList &uiLanguages) {
    for (const QString &name : uiLanguages) {
        // The texts the language button writes.
        switch (QLocale(name).language()) {
        case QLocale::German:
            return QStringLiteral("Deutsch");
        case QLocale::English:
            return QStringLiteral("English");
        default:
            break;
        }
    }
    return QStringLiteral("English");
}

SettingsReading ReadSettingsFile(const QString &path, SettingsValues &values,
                                 const QStringList &uiLanguages) {
    SettingsReading reading;
    QStringList lines;
    int result = ReadTextLines(path, lines);
    // An error number tells a user nothing of a file that is there but in a form Vantorel
    // cannot read: the list says which, before the file is replaced.
    if (result == -EINVAL && IsBigEndianText(path)) {
        reading.findings.append({Msg::SettingsBigEndian, {QDir::toNativeSeparators(path)}});
    }
    const QString defaultLanguage = FirstStartLanguage(uiLanguages);
    if (result < 0) {
        reading.replaced = FileFinding{Msg::SettingsOpenFailed, {}, -result};
        SettingsValues defaults = values;
        defaults.language = defaultLanguage;
        WriteSettingsFile(path, defaults, true, QPoint());
        result = ReadTextLines(path, lines);
        if (result < 0) {
            reading.unread = FileFinding{Msg::SettingsOpenFailed, {}, -result};
            reading.findings.clear();
            return reading;
        }
    }
    if (std::any_of(lines.cbegin(), lines.cend(),
                    [](const QString &line) { return line.contains(u'\r'); })) {
        reading.findings.append({Msg::SettingsLinesEndInCr, {QDir::toNativeSeparators(path)}});
    }
    for (qsizetype index = 0; index < lines.size(); ++index) {
        // Lines of no setting are left out as notes are, unless they are no text a user wrote.
        if (!ApplySettingsLine(lines[index], values, defaultLanguage, reading.findings) &&
            IsUnreadableLine(lines[index])) {
            reading.findings.append({Msg::SettingsLineUnreadable, {QString::number(index + 1)}});
        }
    }
    return reading;
}

QString SettingsFileText(const SettingsValues &values, bool useDefaults, QPoint windowPosition) {
    // The default file spells its flag in lower case; the program writes "True" or "False".
    const QString position =
        useDefaults ? QStringLiteral("0,0")
                    : NumberText(windowPosition.x(), 0) + u',' + NumberText(windowPosition.y(), 0);
    const QString hide = useDefaults ? QStringLiteral("false") : TrueOrFalse(values.hideWhenActive);
    const QString loopTime = useDefaults ? QStringLiteral("1") : NumberText(values.loopTime, 0);
    const QString text = LanguageKey + values.language + u'\n' + StartPositionKey + position +
                         u'\n' + HideWhenActiveKey + hide + u'\n' + LoopTimeKey + loopTime + u'\n';
    // The default file keeps its four lines; the newer values have their defaults without one.
    if (useDefaults) {
        return text;
    }
    const QString schedule = values.schedule
                                 ? ScheduleKey + KeptScheduleText(*values.schedule) + u'\n' +
                                       ScheduleWakeKey + TrueOrFalse(values.scheduleWake) + u'\n'
                                 : QString();
    return text + WarningTimeKey + NumberText(values.warningTime, 0) + u'\n' + KeepAwakeKey +
           TrueOrFalse(values.keepAwake) + u'\n' + schedule;
}

int WriteSettingsFile(const QString &path, const SettingsValues &values, bool useDefaults,
                      QPoint windowPosition) {
    return WriteTextFile(path, SettingsFileText(values, useDefaults, windowPosition));
}
