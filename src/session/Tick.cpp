// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/Session.h"

#include "datetime/NumberText.h"
#include "datetime/TimeText.h"
#include "session/ActionWarning.h"
#include "session/FieldInput.h"

#include <utility>

void Session::tick() {
    const int tick = m_armed->countdown().countTick();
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
    if (m_armed->countdown().state().tickCounter != tick) {
        return;
    }
    // Waiting for a program has no time to follow or count down to, only the window to hide.
    const bool counts = !m_armed->waitingForProgram();
    if (m_armed->countdown().running() && counts) {
        followZoneChange();
        followClockSetting();
    }
    if (m_armed->countdown().running()) {
        runHideCountdownTick();
        if (tick % TicksPerSecond == 0) {
            m_armed->warnIfDue();
        }
        if (m_armed->countdown().stepDue() && counts) {
            runCountdownStep();
        }
    }
}

void Session::runHideCountdownTick() {
    // A warning in the window or a box open over it holds the window in sight, and the
    // countdown to hiding with it.
    const std::optional<int> left =
        m_armed->countdown().countHideSecond(!windowWarning().isEmpty() || m_boxesOpen > 0);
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
    const StepFinding finding = m_armed->countdown().step(
        m_armed->clockSeconds(), m_platform.sleptMilliseconds(),
        WarningSeconds(m_settings.values.warningTime, m_armed->countdown().overdue()),
        m_settings.values.loopTicks());
    ShowRemainingValue();
    switch (finding) {
    case StepFinding::Ahead:
        m_armed->announceChange();
        break;
    // Nobody saw the time come: the action never runs unannounced.
    case StepFinding::Overdue:
    case StepFinding::OverdueAfterSleep:
        warnOverdue(finding == StepFinding::OverdueAfterSleep ? Msg::OverdueAfterSleep
                                                              : Msg::Overdue);
        break;
    case StepFinding::Due:
        m_armed->announceChange();
        ExecuteAction();
        break;
    }
}

void Session::warnOverdue(Msg why) {
    const int wait = WarningSeconds(m_settings.values.warningTime, true);
    warnAhead(armedText(why, m_texts.secondsCount(wait)), wait);
}

// Nobody chose the moment a program ends: the action comes a warning's time after it, as for
// an event that passed unseen.
void Session::followProgramEnd(const ProcessWatcher::Ending &ending) {
    const int wait = WarningSeconds(m_settings.values.warningTime, true);
    const QString status = ending.exitStatus
                               ? m_texts.message(Msg::ExitStatusPart).arg(*ending.exitStatus)
                               : QString();
    warnAhead(m_texts.message(Msg::ProgramEnded)
                  .arg(m_armed->programText(),
                       NowText(QStringLiteral("timewc"), m_platform.localTime()), status,
                       m_armed->countdown().state().selectedActionName, m_texts.secondsCount(wait)),
              wait);
}

void Session::warnAhead(const QString &line, int wait) {
    m_armed->tell(line);
    m_armed->countdown().aimOverdue(m_armed->clockSeconds() + wait, timeAfter(wait),
                                    m_settings.values.loopTicks());
    m_armed->warning().renew();
    setFields(FieldTextsOf(m_armed->countdown().state().armedEvent));
    m_armed->warnIfDue();
    m_armed->keepAwakeUntilTheAction();
    m_armed->announceChange();
}
