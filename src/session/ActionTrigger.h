// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// What brings the armed action's moment: a time of the clock, or the end of a program, after
// which the warning's time is counted down.
struct ActionTrigger {
    enum class Kind { ClockTime, ProgramEnd };
    Kind kind = Kind::ClockTime;
    // The program waited for: one process, or every process of the name.
    qint64 pid = 0;
    QString programName;
    // The program ended: the countdown to the action runs.
    bool programEnded = false;

    bool waitsForProgram() const { return kind == Kind::ProgramEnd && !programEnded; }

    friend bool operator==(const ActionTrigger &, const ActionTrigger &) = default;
};
