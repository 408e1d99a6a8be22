// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/Session.h"

#include "datetime/NumberText.h"

#include <utility>

void Session::tick() {
    if (m_blockingDepth > 0) {
        return;
    }
    const int tick = ++m_countdown.tickCounter;
    if (tick == 1 && !m_settings.deferredMessage.isEmpty()) {
        AddInfoLine(m_settings.deferredMessage);
    }
    Q_EMIT tickStarted(tick);
    if (m_loopDisplay.revertTick == tick) {
        revertLoopDisplay();
    }
    if (m_input.focusDeadline == tick && m_input.openEntry) {
        const Field field = *m_input.openEntry;
        finishFieldEntry(field);
        Q_EMIT focusDeadlineReached(field);
    }
    if (m_countdown.running) {
        followZoneChange();
    }
    if (m_countdown.running) {
        runHideCountdownTick();
        if (tick % TicksPerSecond == 0) {
            warnIfDue();
        }
        if (m_countdown.running && m_countdown.stepTick == tick) {
            runCountdownStep();
        }
    }
}

void Session::runHideCountdownTick() {
    // A warning in the window holds the window in sight, and the countdown to hiding with it.
    if (m_countdown.tickCounter % TicksPerSecond != 0 || m_countdown.hideCountdown <= 0 ||
        !m_windowWarning.isEmpty()) {
        return;
    }
    --m_countdown.hideCountdown;
    AddInfoLine(NumberText(m_countdown.hideCountdown, 0) +
                m_texts.message(Msg::SecondsUntilHiding));
    if (m_countdown.hideCountdown == 0) {
        m_platform.pause(200);
        Q_EMIT windowAwayRequested(m_settings.values.hideWhenActive);
    }
}

void Session::runCountdownStep() {
    // Always measured against the clock, so a clock that jumps is followed at once.
    const qint64 clock = ClockSeconds();
    const qint64 slept = m_platform.sleptMilliseconds();
    const bool clocksSawSleep = slept - std::exchange(m_countdown.sleptMs, slept) >= 1000;
    const bool sleptSinceLastStep =
        std::exchange(m_countdown.wokeSinceLastStep, false) || clocksSawSleep;
    m_countdown.clockSeconds = clock;
    m_countdown.remainingSeconds = std::max<qint64>(0, m_countdown.eventSeconds - clock);
    ShowRemainingValue();
    if (clock < m_countdown.eventSeconds) {
        m_countdown.stepTick = m_countdown.tickCounter + m_settings.values.loopTicks();
        Q_EMIT countdownChanged();
        return;
    }
    // Nobody saw the time come: the action never runs unannounced.
    if (clock - m_countdown.eventSeconds > m_settings.values.loopTime + OverdueGraceSeconds) {
        warnOverdue(sleptSinceLastStep ? Msg::OverdueAfterSleep : Msg::Overdue);
        return;
    }
    m_countdown.running = false;
    m_countdown.stepTick = 0;
    Q_EMIT countdownChanged();
    ExecuteAction();
}

void Session::warnOverdue(Msg why) {
    const int wait = WarningSeconds(m_settings.values.warningTime, true);
    const QString line = armedText(why, m_texts.secondsCount(wait));
    reportOutcome(line);
    m_record.appendLine(nowText(), line);
    m_countdown.eventSeconds = ClockSeconds() + wait;
    m_countdown.armedEvent = timeAfter(wait);
    m_countdown.overdue = true;
    m_countdown.warned = false;
    setFields(FieldTextsOf(m_countdown.armedEvent));
    m_countdown.stepTick = m_countdown.tickCounter + m_settings.values.loopTicks();
    warnIfDue();
    keepAwakeUntilTheAction();
    Q_EMIT countdownChanged();
}

void Session::noticeWaking() {
    m_countdown.wokeSinceLastStep = true;
    // The step comes at the next tick, not a loop time later: the action may be overdue.
    if (m_countdown.running) {
        m_countdown.stepTick = m_countdown.tickCounter + 1;
    }
}
