// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "countdown/CountdownState.h"

#include <optional>
#include <utility>

// An event to aim at: in the clock's seconds, as the fields show it, and the zone they mean.
struct AimedEvent {
    qint64 eventSeconds = 0;
    LocalTime shown;
    QByteArray zoneId;
    // The event is a duration from now, not a time of the clock.
    bool countsElapsed = false;
};

// What a countdown step found on the clock.
enum class StepFinding {
    Ahead,             // the event is still to come: the next step is a loop time away
    Due,               // the event came: the countdown has ended and the action runs now
    Overdue,           // the event passed unseen: stopped, or the clock jumped
    OverdueAfterSleep, // the event passed while the computer slept
};

// The countdown to the armed action, without texts or a clock of its own: the session tells it
// the time, and acts on what it finds. Its steps come on the ticks it names, a loop time apart.
class Countdown {
public:
    const CountdownState &state() const { return m_state; }
    bool running() const { return m_state.running; }
    bool overdue() const { return m_state.overdue; }

    // Counts one tick of the program and returns its number.
    int countTick() { return ++m_state.tickCounter; }
    // The program's timer came at the tick, with nothing due at the ticks before it.
    void reachTick(int tick) { m_state.tickCounter = tick; }

    // Takes the event as the new target, not overdue; sleep counts from the given figure on.
    void aimAt(const AimedEvent &event, qint64 sleptMs);
    // Starts the steps towards the target for the action, with the hide countdown.
    void arm(const QString &action, int loopTicks);
    // Counts a refused Start; true while such refusals still get a message box.
    bool refuseStart();
    // The hide countdown's next second, on a tick that ends a second: its new value, none while
    // it does not count (before Start, after its end, or held by a warning in the window).
    std::optional<int> countHideSecond(bool held);

    // The session looked at the clock: its seconds count and the elapsed milliseconds now. A
    // duration's event moves along with a clock that was set since the last look.
    void look(qint64 clockSeconds, qint64 elapsedMs);
    // The program will look at the clock again by the elapsed milliseconds, when its timer fires.
    void expectLookBy(qint64 elapsedMs) { m_state.lookDueElapsedMs = elapsedMs; }
    // The line that the action runs came, a second before the event it was aimed at.
    void announceExecution() { m_state.executionAnnounced = true; }
    bool countsElapsed() const { return m_state.countsElapsed; }
    // The seconds the clock was set by since the last call, which a duration's event followed.
    qint64 takeClockSetting() { return std::exchange(m_state.clockSetBy, 0); }

    // A step at its tick: the time left from the clock, and what it means. An event passed by
    // more than a moment came in sight only if the warning of the given length was looked at
    // all through. Sleep shows in the slept figure growing, or in the system having said so.
    StepFinding step(qint64 clockSeconds, qint64 sleptMs, int warningSeconds, int loopTicks);
    // The system said the computer woke: the next step comes at the next tick.
    void noticeWaking();
    // The event passed unseen: the action now comes at the given event, a warning's time ahead.
    void aimOverdue(qint64 eventSeconds, const LocalTime &shown, int loopTicks);
    // Moves the target on by PostponeSeconds; `later` is how the clock will show it.
    void postpone(const LocalTime &later);
    // The armed event is shown anew, in another zone, without moving.
    void showAs(const LocalTime &shown) { m_state.armedEvent = shown; }
    // The zone the computer is in now; returns the one the event was meant in, if it changed.
    std::optional<QByteArray> followZone(const QByteArray &zoneId);
    void setRemaining(qint64 seconds) { m_state.remainingSeconds = seconds; }
    // Ends the countdown unrun; returns whether it was running.
    bool stop();
    // Ends the countdown at closing, keeping what it showed.
    void end() { m_state.running = false; }

    qint64 secondsLeft(qint64 clockSeconds) const;

    // Goes on with an armed action another program counted down, its next step the given ticks
    // away (the next tick at the soonest); no hide countdown starts.
    void resume(const QString &action, const AimedEvent &event, bool overdue, qint64 sleptMs,
                int ticksToStep);

private:
    // The event was aimed at on the last look; a duration counts from it.
    void aimFromLastLook(bool countsElapsed);

    CountdownState m_state;
};
