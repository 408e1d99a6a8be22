// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "countdown/Countdown.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

void Countdown::aimAt(const AimedEvent &event, qint64 sleptMs) {
    m_state.eventSeconds = event.eventSeconds;
    m_state.armedEvent = event.shown;
    m_state.zoneId = event.zoneId;
    m_state.sleptMs = sleptMs;
    m_state.wokeSinceLastStep = false;
    m_state.overdue = false;
    aimFromLastLook(event.countsElapsed);
}

void Countdown::aimFromLastLook(bool countsElapsed) {
    m_state.executionAnnounced = false;
    m_state.aimedAtSeconds = m_state.lookedAtSeconds;
    m_state.countsElapsed = countsElapsed;
    m_state.anchorSeconds = m_state.lookedAtSeconds;
    m_state.anchorElapsedMs = m_state.lookedAtElapsedMs;
    m_state.clockSetBy = 0;
}

void Countdown::look(qint64 clockSeconds, qint64 elapsedMs) {
    const qint64 lookedBeforeMs = std::exchange(m_state.lookedAtElapsedMs, elapsedMs);
    const qint64 elapsedGapMs = elapsedMs - lookedBeforeMs;
    const qint64 lateMs = elapsedMs - std::max(lookedBeforeMs, m_state.lookDueElapsedMs);
    qint64 lookedBefore = std::exchange(m_state.lookedAtSeconds, clockSeconds);
    if (!m_state.running) {
        m_state.watchedSince = clockSeconds;
        return;
    }
    if (m_state.countsElapsed) {
        // Within its seconds the clock keeps to the elapsed time; more is a setting of the clock,
        // which the duration's event, and what was seen of its warning, move along with.
        const qint64 setBy =
            clockSeconds - m_state.anchorSeconds - (elapsedMs - m_state.anchorElapsedMs) / 1000;
        if (std::abs(setBy) > OnTimeSeconds) {
            m_state.eventSeconds += setBy;
            m_state.watchedSince += setBy;
            m_state.aimedAtSeconds += setBy;
            m_state.clockSetBy += setBy;
            m_state.anchorSeconds = clockSeconds;
            m_state.anchorElapsedMs = elapsedMs;
            lookedBefore += setBy;
        }
    }
    // Once the event came in sight, what was seen of its warning is settled.
    if (lookedBefore >= m_state.eventSeconds) {
        return;
    }
    // A look later than the program meant is a program that could not look; a clock that leapt
    // forward beyond the time elapsed skipped part of the warning all the same.
    const bool leapt =
        !m_state.countsElapsed && (clockSeconds - lookedBefore) * 1000 - elapsedGapMs > LookGapMs;
    if (lateMs > LookGapMs || leapt) {
        m_state.watchedSince = clockSeconds;
    }
    m_state.watchedSince = std::min(m_state.watchedSince, clockSeconds);
}

void Countdown::arm(const QString &action, int loopTicks) {
    m_state.actionStarted = true;
    m_state.selectedActionName = action;
    // stepDue tests for equality, so this must name a tick still to come: at tick 40 with 20 loop
    // ticks, the step falls on tick 60.
    m_state.stepTick = m_state.tickCounter + loopTicks;
    m_state.running = true;
    m_state.hideCountdown = HideCountdownStart;
}

bool Countdown::refuseStart() {
    return ++m_state.refusedStarts <= RefusalsWithMessageBox;
}

std::optional<int> Countdown::countHideSecond(bool held) {
    if (m_state.tickCounter % TicksPerSecond != 0 || m_state.hideCountdown <= 0 || held) {
        return std::nullopt;
    }
    // Counting from 11, the first value returned is 10 and the last is 0, returned once.
    return --m_state.hideCountdown;
}

StepFinding Countdown::step(qint64 clockSeconds, qint64 sleptMs, int warningSeconds,
                            int loopTicks) {
    const bool clocksSawSleep = sleptMs - std::exchange(m_state.sleptMs, sleptMs) >= 1000;
    const bool slept = std::exchange(m_state.wokeSinceLastStep, false) || clocksSawSleep;
    m_state.remainingSeconds = secondsLeft(clockSeconds);
    if (clockSeconds < m_state.eventSeconds) {
        m_state.stepTick = m_state.tickCounter + loopTicks;
        return StepFinding::Ahead;
    }
    // A step may come up to a loop time after the event: the program saw the time come if it
    // looked at the clock all through the warning, which began no earlier than the aiming.
    const qint64 warningBegan =
        std::max(m_state.eventSeconds - warningSeconds, m_state.aimedAtSeconds);
    if (clockSeconds - m_state.eventSeconds > OnTimeSeconds &&
        m_state.watchedSince > warningBegan) {
        return slept ? StepFinding::OverdueAfterSleep : StepFinding::Overdue;
    }
    m_state.running = false;
    m_state.stepTick = 0;
    return StepFinding::Due;
}

void Countdown::noticeWaking() {
    m_state.wokeSinceLastStep = true;
    if (m_state.running) {
        m_state.stepTick = m_state.tickCounter + 1;
    }
}

void Countdown::aimOverdue(qint64 eventSeconds, const LocalTime &shown, int loopTicks) {
    m_state.eventSeconds = eventSeconds;
    m_state.armedEvent = shown;
    m_state.overdue = true;
    m_state.stepTick = m_state.tickCounter + loopTicks;
    // The warning's time is a duration from now.
    aimFromLastLook(true);
}

void Countdown::postpone(const LocalTime &later) {
    m_state.executionAnnounced = false;
    m_state.eventSeconds += PostponeSeconds;
    m_state.armedEvent = later;
}

std::optional<QByteArray> Countdown::followZone(const QByteArray &zoneId) {
    if (zoneId == m_state.zoneId) {
        return std::nullopt;
    }
    return std::exchange(m_state.zoneId, zoneId);
}

bool Countdown::stop() {
    m_state.executionAnnounced = false;
    m_state.hideCountdown = 0;
    m_state.remainingSeconds = 0;
    return std::exchange(m_state.running, false);
}

void Countdown::resume(const QString &action, const AimedEvent &event, bool overdue, qint64 sleptMs,
                       int ticksToStep) {
    aimAt(event, sleptMs);
    m_state.overdue = overdue;
    m_state.actionStarted = true;
    m_state.selectedActionName = action;
    m_state.running = true;
    m_state.stepTick = m_state.tickCounter + std::max(ticksToStep, 1);
    m_state.hideCountdown = 0;
}

qint64 Countdown::secondsLeft(qint64 clockSeconds) const {
    return std::max<qint64>(0, m_state.eventSeconds - clockSeconds);
}
