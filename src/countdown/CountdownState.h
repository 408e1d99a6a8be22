// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "datetime/LocalTime.h"
#include "datetime/Ticks.h"

#include <QByteArray>
#include <QString>

#include <algorithm>

// Where the countdown stands; only Countdown writes it.
struct CountdownState {
    int tickCounter = 0; // ticks handled so far; the first tick is 1
    bool running = false;
    bool actionStarted = false; // a Start was accepted at least once in this run
    QString selectedActionName = QStringLiteral("Shutdown");
    int stepTick = 0;      // tick of the next countdown step, 0 for none
    int hideCountdown = 0; // seconds until the window is minimized or hidden
    qint64 remainingSeconds = 0;
    int refusedStarts = 0;
    // The event in the clock's seconds, and as the fields showed it when it was aimed at.
    qint64 eventSeconds = 0;
    LocalTime armedEvent;
    // How long the computer had slept at the last countdown step, to tell sleep from the rest.
    qint64 sleptMs = 0;
    // The system said since the last countdown step that the computer woke from sleep.
    bool wokeSinceLastStep = false;
    // The event passed unseen, and the countdown was aimed anew to warn first.
    bool overdue = false;
    // The time zone the armed event's date and time are meant in.
    QByteArray zoneId;
    // The clock's seconds count at the last look, and the elapsed milliseconds then.
    qint64 lookedAtSeconds = 0;
    qint64 lookedAtElapsedMs = 0;
    // The clock's count since which the program has looked at the clock without a gap, and the
    // count when the event was aimed at: a warning that began at neither's later was seen whole.
    qint64 watchedSince = 0;
    qint64 aimedAtSeconds = 0;
    // The event is a duration from when it was aimed at: it counts elapsed time, and a clock
    // that is set to another time takes it along. The clock's count and the elapsed time it
    // is measured from, and what the clock was set by since the session last asked.
    bool countsElapsed = false;
    qint64 anchorSeconds = 0;
    qint64 anchorElapsedMs = 0;
    qint64 clockSetBy = 0;
    // The elapsed milliseconds by which the program will have looked at the clock again: a look
    // that comes later than that, or than a second after the one before, comes after a gap.
    qint64 lookDueElapsedMs = 0;
    // The line that the action runs came, a second before its event.
    bool executionAnnounced = false;
};

// The hide countdown's first value after Start, and the refusals of a run that still get a box.
inline constexpr int HideCountdownStart = 11;
inline constexpr int RefusalsWithMessageBox = 5;
// What the warning's second button moves the event on by.
inline constexpr int PostponeSeconds = 10 * 60;
// An event found passed by more than this was seen to come only if the program looked at the
// clock all through its warning; otherwise the computer slept, the program was stopped or the
// clock jumped.
inline constexpr int OnTimeSeconds = 1;
// Looks at the clock come when the program said they would, or every second: one later than
// that by more than this, in elapsed time or on the clock, means the program could not look
// meanwhile.
inline constexpr qint64 LookGapMs = 2000;
// The warning before an overdue action is never shorter, even with the warning turned off.
inline constexpr int OverdueWarningSeconds = 60;

// How long before the action the warning comes: an overdue action is never silent.
inline int WarningSeconds(int warningTime, bool overdue) {
    return overdue ? std::max(warningTime, OverdueWarningSeconds) : warningTime;
}
