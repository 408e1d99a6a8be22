// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "countdown/Countdown.h"

#include <algorithm>
#include <utility>

void Countdown::aimAt(const AimedEvent &event, qint64 sleptMs) {
    m_state.eventSeconds = event.eventSeconds;
    m_state.armedEvent = event.shown;
    m_state.zoneId = event.zoneId;
    m_state.sleptMs = sleptMs;
    m_state.wokeSinceLastStep = false;
    m_state.overdue = false;
}

void Countdown::arm(const QString &action, int loopTicks) {
    m_state.actionStarted = true;
    m_state.selectedActionName = action;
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
    return --m_state.hideCountdown;
}

StepFinding Countdown::step(qint64 clockSeconds, qint64 sleptMs, int loopTime, int loopTicks) {
    const bool clocksSawSleep = sleptMs - std::exchange(m_state.sleptMs, sleptMs) >= 1000;
    const bool slept = std::exchange(m_state.wokeSinceLastStep, false) || clocksSawSleep;
    m_state.remainingSeconds = secondsLeft(clockSeconds);
    if (clockSeconds < m_state.eventSeconds) {
        m_state.stepTick = m_state.tickCounter + loopTicks;
        return StepFinding::Ahead;
    }
    // A step comes a loop time after the last: a later one means nobody saw the time come.
    if (clockSeconds - m_state.eventSeconds > loopTime + OverdueGraceSeconds) {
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
}

void Countdown::postpone(const LocalTime &later) {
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
