// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/Session.h"

#include "datetime/NumberText.h"
#include "session/ActionWarning.h"
#include "session/FieldInput.h"

#include <utility>

void Session::tick() {
    const int tick = m_countdown.countTick();
    if (tick == 1 && !m_settings.deferredMessage.isEmpty()) {
        AddInfoLine(m_settings.deferredMessage);
    }
    Q_EMIT tickStarted(tick);
    if (const std::optional<Step> due = m_heldStep.due(tick)) {
        step(*due);
    }
    if (m_loopDisplay.revertTick == tick) {
        revertLoopDisplay();
    }
    if (const std::optional<Field> field = m_fieldInput->reachDeadline(tick)) {
        Q_EMIT focusDeadlineReached(*field);
    }
    // A box that a view opened meanwhile had the ticks after this one in its event loop: they
    // did the countdown's part, with the clock as it is now.
    if (m_countdown.state().tickCounter != tick) {
        return;
    }
    if (m_countdown.running()) {
        followZoneChange();
        followClockSetting();
    }
    if (m_countdown.running()) {
        runHideCountdownTick();
        if (tick % TicksPerSecond == 0) {
            warnIfDue();
        }
        if (m_countdown.stepDue()) {
            runCountdownStep();
        }
    }
}

void Session::runHideCountdownTick() {
    // A warning in the window or a box open over it holds the window in sight, and the
    // countdown to hiding with it.
    const std::optional<int> left =
        m_countdown.countHideSecond(!windowWarning().isEmpty() || m_boxesOpen > 0);
    if (!left) {
        return;
    }
    AddInfoLine(NumberText(*left, 0) + m_texts.message(Msg::SecondsUntilHiding));
    if (*left == 0) {
        m_platform.pause(200);
        Q_EMIT windowAwayRequested(m_settings.values.hideWhenActive && trayBringsTheWindowBack());
    }
}

bool Session::trayBringsTheWindowBack() {
    if (m_platform.hasTray()) {
        return true;
    }
    if (!std::exchange(m_toldWithoutTray, true)) {
        AddInfoLine(m_texts.message(Msg::MinimizedWithoutTray));
    }
    return false;
}

void Session::runCountdownStep() {
    // Always measured against the clock, so a clock that jumps is followed at once.
    const StepFinding finding =
        m_countdown.step(ClockSeconds(), m_platform.sleptMilliseconds(),
                         WarningSeconds(m_settings.values.warningTime, m_countdown.overdue()),
                         m_settings.values.loopTicks());
    ShowRemainingValue();
    switch (finding) {
    case StepFinding::Ahead:
        Q_EMIT countdownChanged();
        break;
    // Nobody saw the time come: the action never runs unannounced.
    case StepFinding::Overdue:
    case StepFinding::OverdueAfterSleep:
        warnOverdue(finding == StepFinding::OverdueAfterSleep ? Msg::OverdueAfterSleep
                                                              : Msg::Overdue);
        break;
    case StepFinding::Due:
        Q_EMIT countdownChanged();
        ExecuteAction();
        break;
    }
}

void Session::warnOverdue(Msg why) {
    const int wait = WarningSeconds(m_settings.values.warningTime, true);
    const QString line = armedText(why, m_texts.secondsCount(wait));
    reportOutcome(line);
    m_record.appendLine(nowText(), line);
    m_countdown.aimOverdue(ClockSeconds() + wait, timeAfter(wait), m_settings.values.loopTicks());
    m_warning->renew();
    setFields(FieldTextsOf(m_countdown.state().armedEvent));
    warnIfDue();
    keepAwakeUntilTheAction();
    Q_EMIT countdownChanged();
}

void Session::warnIfDue() {
    const qint64 left = secondsLeft();
    m_warning->check(left, WarningSeconds(m_settings.values.warningTime, m_countdown.overdue()),
                     armedText(Msg::WarningBody, m_texts.secondsCount(left)));
}

void Session::keepAwakeUntilTheAction() {
    if (m_settings.values.keepAwake &&
        m_keepAwake.hold(armedText(Msg::KeepAwakeReason)) == KeepAwake::Outcome::Failed) {
        reportOutcome(m_texts.message(Msg::KeepAwakeFailed));
    }
}

// The countdown ended, by its action, Cancel, Reset or closing: the machine may sleep again,
// and a warning still in sight has nothing left to cancel or postpone.
void Session::endCountdownEffects() {
    m_keepAwake.release();
    m_warning->withdraw();
    // A question about the armed action has nothing left to ask.
    m_platform.closeQuestion();
}
