// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/StatusReport.h"

#include "datetime/NumberText.h"
#include "datetime/WeeklySchedule.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTimeZone>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <utility>

namespace {

using namespace Qt::Literals::StringLiterals;
using State = StatusReport::State;

// Writes a StatusReport as one line of JSON, reads it back, and puts it as a sentence for a
// person. StatusJson and StatusFromJson share the StateNames table and spell the same keys each on
// their own, so a key or date format changed in one has to change in the other. The reader goes by
// trigger to fill program or schedule, and by state to fill action, due and seconds_left.
// StatusSentence needs only the report, whether just filled or read back.
constexpr std::array<std::pair<State, QStringView>, 5> StateNames{{
    {State::None, u"none"},
    {State::Armed, u"armed"},
    {State::Warning, u"warning"},
    {State::Overdue, u"overdue"},
    {State::Running, u"running"},
}};

// "2027-01-02T23:30:00+01:00": the offset always written out, "+00:00" for UTC too.
QString IsoWithOffset(const QDateTime &moment) {
    // The sign is written apart from the digits: -12600 seconds give 210 minutes, so "-03:30".
    // Without std::abs the hours and the minutes would both carry it. Milliseconds are left out of
    // the text, so they do not survive reading back.
    const int offset = moment.offsetFromUtc();
    const int minutes = std::abs(offset) / 60;
    return moment.toString(u"yyyy-MM-ddTHH:mm:ss"_s) + (offset < 0 ? u'-' : u'+') +
           NumberText(minutes / 60, 2) + u':' + NumberText(minutes % 60, 2);
}

// One second has a message without a number; 0 takes the counted form, as 2 does.
QString SecondsCount(qint64 count, Language language) {
    return count == 1 ? TextTables::message(Msg::OneSecond, language)
                      : TextTables::message(Msg::SecondsCount, language).arg(count);
}

} // namespace

QString StatusJson(const StatusReport &report) {
    QJsonObject object;
    // A state without a row in StateNames would leave the key out, and StatusFromJson would refuse
    // the text.
    for (const auto &[state, name] : StateNames) {
        if (state == report.state) {
            object.insert(u"state"_s, name.toString());
        }
    }
    const bool none = report.state == State::None;
    // A program still waited for has an action but no time yet, so action is written while due and
    // seconds_left are null.
    const bool timeless = none || (report.program && report.program->waiting);
    object.insert(u"action"_s, none ? QJsonValue() : QJsonValue(report.action));
    object.insert(u"due"_s, timeless ? QJsonValue() : QJsonValue(IsoWithOffset(report.due)));
    object.insert(u"seconds_left"_s, timeless ? QJsonValue() : QJsonValue(report.secondsLeft));
    if (!none) {
        // The program is asked first. With nothing armed the key is left out, and StatusFromJson
        // then fills neither program nor schedule.
        object.insert(u"trigger"_s, report.program    ? u"program"_s
                                    : report.schedule ? u"schedule"_s
                                                      : u"time"_s);
    }
    if (report.program) {
        object.insert(u"pid"_s, report.program->pid);
        object.insert(u"name"_s, report.program->name);
        object.insert(u"program"_s, report.program->text);
        object.insert(u"waiting"_s, report.program->waiting);
    }
    if (report.schedule) {
        object.insert(u"schedule"_s, report.schedule->text);
        object.insert(u"occurrence"_s, IsoWithOffset(report.schedule->occurrence));
    }
    object.insert(u"folder"_s, report.folder);
    object.insert(u"warning_unnotified"_s, report.warningUnnotified);
    if (report.wake) {
        object.insert(u"wake"_s, QJsonObject{{u"set"_s, report.wake->willWake},
                                             {u"at"_s, IsoWithOffset(report.wake->at)}});
    } else {
        object.insert(u"wake"_s, QJsonValue());
    }
    // Compact adds no line breaks, and one inside a string is escaped. QJsonObject keeps its keys
    // sorted, so the order of the inserts does not show.
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Compact));
}

std::optional<StatusReport> StatusFromJson(const QString &json) {
    const QJsonDocument document = QJsonDocument::fromJson(json.toUtf8());
    // Text that does not parse gives a null document, which is no object either: one test refuses
    // both.
    if (!document.isObject()) {
        return std::nullopt;
    }
    const QJsonObject object = document.object();
    StatusReport report;
    const QString stateName = object.value(u"state"_s).toString();
    const auto named =
        std::find_if(StateNames.begin(), StateNames.end(),
                     [&stateName](const auto &each) { return each.second == stateName; });
    // A missing state reads as empty text, which matches no row, so it is refused like an unknown
    // name.
    if (named == StateNames.end()) {
        return std::nullopt;
    }
    report.state = named->first;
    report.folder = object.value(u"folder"_s).toString();
    report.warningUnnotified = object.value(u"warning_unnotified"_s).toBool();
    // Null and a missing key both leave wake empty.
    if (const QJsonValue wake = object.value(u"wake"_s); wake.isObject()) {
        report.wake = StatusReport::Wake{
            wake[u"set"_s].toBool(), QDateTime::fromString(wake[u"at"_s].toString(), Qt::ISODate)};
    }
    if (object.value(u"trigger"_s).toString() == u"program"_s) {
        report.program = StatusReport::Program{
            object.value(u"pid"_s).toInteger(), object.value(u"name"_s).toString(),
            object.value(u"program"_s).toString(), object.value(u"waiting"_s).toBool()};
    }
    if (object.value(u"trigger"_s).toString() == u"schedule"_s) {
        report.schedule = StatusReport::Schedule{
            object.value(u"schedule"_s).toString(),
            QDateTime::fromString(object.value(u"occurrence"_s).toString(), Qt::ISODate)};
    }
    // A waiting program's due is null, so it must not reach the validity check below; due stays
    // invalid and secondsLeft 0.
    if (report.program && report.program->waiting) {
        report.action = object.value(u"action"_s).toString();
    } else if (report.state != State::None) {
        report.action = object.value(u"action"_s).toString();
        report.due = QDateTime::fromString(object.value(u"due"_s).toString(), Qt::ISODate);
        report.secondsLeft = object.value(u"seconds_left"_s).toInteger();
        if (!report.due.isValid()) {
            return std::nullopt;
        }
    }
    return report;
}

QString StatusSentence(const StatusReport &report, Language language) {
    // Without a time these texts are empty; the sentences for nothing armed and for a waiting
    // program do not use them.
    const QString date = report.due.toString(u"yyyy-MM-dd"_s);
    const QString time = report.due.toString(u"HH:mm:ss"_s);
    switch (report.state) {
    case State::None:
        break;
    case State::Running:
        return TextTables::message(Msg::ActionRunning, language).arg(report.action, date, time);
    case State::Armed:
    case State::Warning:
    case State::Overdue: {
        if (report.program && report.program->waiting) {
            return TextTables::message(Msg::ProgramWaits, language)
                .arg(report.action, report.program->text);
        }
        const QString armed =
            TextTables::message(Msg::WarningBody, language)
                .arg(report.action, date, time, SecondsCount(report.secondsLeft, language));
        QString sentence = report.warningUnnotified
                               ? armed + u'\n' + TextTables::message(Msg::WarningNotShown, language)
                               : armed;
        if (report.schedule) {
            // The days are read again from the text to be named in the language given; a text that
            // gives no schedule adds no line. The time is what follows the first space: "18:00:00"
            // of "Mon-Fri 18:00:00".
            if (const std::optional<WeeklySchedule> schedule =
                    WeeklyScheduleOf(report.schedule->text)) {
                sentence += u'\n' + TextTables::message(Msg::ScheduleStatus, language)
                                        .arg(WeekDaysText(schedule->days, language),
                                             report.schedule->text.section(u' ', 1));
            }
        }
        if (report.wake) {
            sentence +=
                u'\n' + (report.wake->willWake ? TextTables::message(Msg::WakeSetFor, language)
                                                     .arg(report.wake->at.toString(u"yyyy-MM-dd"_s),
                                                          report.wake->at.toString(u"HH:mm:ss"_s))
                                               : TextTables::message(Msg::WakeNotSet, language));
        }
        return sentence;
    }
    }
    // State::None leaves the switch and ends here.
    return TextTables::message(Msg::NothingArmed, language);
}
