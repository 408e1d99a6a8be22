// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "datetime/WeeklySchedule.h"

#include <QString>

// What brings the armed action's moment: a time of the clock, the end of a program, after
// which the warning's time is counted down, or the next occurrence of a weekly schedule.
struct ActionTrigger {
    enum class Kind { ClockTime, ProgramEnd, Schedule };
    Kind kind = Kind::ClockTime;
    // The program waited for: one process, or every process of the name.
    qint64 pid = 0;
    QString programName;
    // The program ended: the countdown to the action runs.
    bool programEnded = false;
    // The schedule, and the moment of the occurrence armed now (seconds since 1970 UTC), which
    // stays when Postpone or an overdue warning moves the action.
    WeeklySchedule schedule;
    qint64 occurrence = 0;

    bool waitsForProgram() const { return kind == Kind::ProgramEnd && !programEnded; }

    friend bool operator==(const ActionTrigger &, const ActionTrigger &) = default;
};
