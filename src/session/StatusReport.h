// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "texts/TextTables.h"

#include <QDateTime>
#include <QString>

#include <optional>

// What --status tells of the program that runs in a folder: what it has armed, or runs.
struct StatusReport {
    enum class State {
        None,    // nothing armed, nothing running
        Armed,   // an action is armed, its warning still to come
        Warning, // its warning has been given
        Overdue, // its time passed unseen: it was aimed anew, a warning's time ahead
        Running, // the action's command runs
    };
    State state = State::None;
    QString action;
    // When the action runs, or when it started running, with the UTC offset in force then.
    QDateTime due;
    qint64 secondsLeft = 0;
    QString folder;
    // The warning has come, but no desktop notification could show it: it waits in a window,
    // which may be nobody's.
    bool warningUnnotified = false;
    // The action comes when a program ends, a warning's time after it.
    struct Program {
        qint64 pid = 0;
        QString name;
        // As "firefox (PID 4242)".
        QString text;
        // It has not ended yet.
        bool waiting = false;
        friend bool operator==(const Program &, const Program &) = default;
    };
    std::optional<Program> program;
    // The alarm that wakes the computer for the action, while one is set: whether the system
    // said it will wake it, and when.
    struct Wake {
        bool willWake = false;
        QDateTime at;
        friend bool operator==(const Wake &, const Wake &) = default;
    };
    std::optional<Wake> wake;
    // The action comes by a weekly schedule: its days and time, as "Mon-Fri 18:00:00", and the
    // occurrence armed now, which Postpone or an overdue warning leaves where it was.
    struct Schedule {
        QString text;
        QDateTime occurrence;
        friend bool operator==(const Schedule &, const Schedule &) = default;
    };
    std::optional<Schedule> schedule;

    friend bool operator==(const StatusReport &, const StatusReport &) = default;
};

// One JSON object on one line: state, action, due (ISO 8601 with the UTC offset),
// seconds_left, folder and warning_unnotified; action, due and seconds_left are null when nothing
// is armed or runs. trigger is "time", "program" or "schedule"; a program's adds pid, name,
// program (its text) and waiting, and its due and seconds_left are null while it waits; a
// schedule's adds schedule (its days and time) and occurrence (ISO 8601 with the UTC offset).
// wake is null while no alarm wakes the computer for the action, else an object of set (whether
// the system will wake it) and at (ISO 8601 with the UTC offset).
QString StatusJson(const StatusReport &report);
// The report of StatusJson's text; none for any other text.
std::optional<StatusReport> StatusFromJson(const QString &json);
// The report as one sentence for a person, in the language given.
QString StatusSentence(const StatusReport &report, Language language);
