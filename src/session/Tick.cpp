// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/Session.h"

#include "datetime/NumberText.h"
#include "datetime/TimeText.h"
#include "session/ActionWarning.h"
#include "session/FieldInput.h"

#include <algorithm>
#include <utility>

namespace {

constexpr int TickMilliseconds = 1000 / TicksPerSecond;
// Out of sight, the value display steps once a minute: what the tray's time left shows.
constexpr int AwayStepTicks = 60 * TicksPerSecond;
// The longest the program waits for a moment without a look at the clock: a timer that sleep
// held back is caught up with soon where the system says nothing of waking.
constexpr qint64 LongestWaitMs = 3600 * 1000;

} // namespace

void Session::setWindowAway(bool away) {
    m_windowAway = away;
    scheduleTicks();
}

void Session::scheduleTimers() {
    scheduleMoment();
    scheduleTicks();
}

void Session::onTickTimer() {
    const int tick = m_aimedTick;
    m_armed->countdown().reachTick(tick);
    runTick(tick);
    scheduleTicks();
}

int Session::tickNow() {
    if (const std::optional<qint64> remaining = m_tickTimer->remaining()) {
        // The aimed tick has not come until its timer fires.
        const int passed =
            m_aimedTick - 1 - int(*remaining > 0 ? (*remaining - 1) / TickMilliseconds : 0);
        m_armed->countdown().reachTick(std::max(passed, m_armed->countdown().state().tickCounter));
    }
    return m_armed->countdown().state().tickCounter;
}

void Session::runTick(int tick) {
    if (tick == 1 && !m_settings.deferredMessage.isEmpty()) {
        AddInfoLine(m_settings.deferredMessage);
    }
    if (const std::optional<Step> due = m_heldStep.due(tick)) {
        step(*due);
    }
    if (m_loopDisplay.revertTick && tick >= *m_loopDisplay.revertTick) {
        revertLoopDisplay();
    }
    if (const std::optional<Field> field = m_fieldInput->reachDeadline(tick)) {
        Q_EMIT focusDeadlineReached(*field);
    }
    // A box that a view opened meanwhile had the ticks after this one in its event loop: they
    // did the countdown's part, with the clock as it is now.
    if (m_armed->countdown().state().tickCounter != tick || !m_armed->countdown().running()) {
        return;
    }
    runHideCountdownTick();
    if (tick % TicksPerSecond == 0) {
        m_armed->warnIfDue();
    }
    // Waiting for a program has no time to follow or count down to, only the window to hide.
    if (m_armed->countdown().running() && !m_armed->waitingForProgram() &&
        tick >= displayStepTick()) {
        runCountdownStep();
    }
}

std::optional<int> Session::nextDueTick() const {
    std::optional<int> next;
    const auto take = [&next](std::optional<int> tick) {
        if (tick && (!next || *tick < *next)) {
            next = tick;
        }
    };
    const CountdownState &state = m_armed->countdown().state();
    if (state.tickCounter < 1 && !m_settings.deferredMessage.isEmpty()) {
        take(1);
    }
    take(m_heldStep.dueTick());
    take(m_loopDisplay.revertTick);
    take(m_fieldInput->deadlineTick());
    if (state.running) {
        // The hide countdown, and a warning in the window, count the seconds.
        if (state.hideCountdown > 0 || !windowWarning().isEmpty()) {
            take((state.tickCounter / TicksPerSecond + 1) * TicksPerSecond);
        }
        if (!m_armed->waitingForProgram()) {
            take(displayStepTick());
        }
    }
    return next;
}

int Session::displayStepTick() const {
    const int stepTick = m_armed->countdown().state().stepTick;
    return m_windowAway ? std::max(stepTick, m_lastStepTick + AwayStepTicks) : stepTick;
}

// The ticks keep to their grid while the timer runs: a tick that something new waits for comes
// as many ticks after the last one as it would have with a timer that never stopped.
void Session::scheduleTicks() {
    const std::optional<int> next = nextDueTick();
    if (!next) {
        m_tickTimer->stop();
        return;
    }
    const int due = std::max(*next, m_armed->countdown().state().tickCounter + 1);
    if (const std::optional<qint64> remaining = m_tickTimer->remaining()) {
        if (due == m_aimedTick) {
            return;
        }
        m_tickTimer->start(
            std::max<qint64>(0, *remaining + qint64(due - m_aimedTick) * TickMilliseconds));
    } else {
        m_tickTimer->start(qint64(due - m_armed->countdown().state().tickCounter) *
                           TickMilliseconds);
    }
    m_aimedTick = due;
}

void Session::scheduleMoment() {
    const CountdownState &state = m_armed->countdown().state();
    if (!state.running || m_armed->waitingForProgram()) {
        m_momentTimer->stop();
        return;
    }
    // A look first: one later than the program meant tells that it could not look meanwhile.
    m_armed->clockSeconds();
    const qint64 event = m_armed->millisecondsUntil(state.eventSeconds);
    qint64 wait = event;
    // A moment passed but not yet taken comes at once.
    const auto take = [&wait](qint64 milliseconds) {
        wait = std::min(wait, milliseconds);
    };
    const int warning = WarningSeconds(m_settings.values.warningTime, state.overdue);
    if (warning > 0 && !m_armed->warning().given()) {
        take(event - qint64(warning) * 1000);
    }
    if (!state.executionAnnounced) {
        take(event - 1000);
    }
    wait = std::clamp<qint64>(wait, 0, LongestWaitMs);
    m_momentTimer->start(wait);
    m_armed->countdown().expectLookBy(m_platform.elapsedMilliseconds() + wait);
}

// The timer came at one of the armed action's moments, or the clock or the zone changed.
void Session::followTheClock() {
    if (!m_armed->countdown().running() || m_armed->waitingForProgram()) {
        return;
    }
    tickNow();
    followClockSetting();
    if (!m_armed->countdown().running()) {
        return;
    }
    m_armed->warnIfDue();
    const qint64 left = secondsLeft();
    if (left == 1 && !m_armed->countdown().state().executionAnnounced) {
        announceExecution();
    }
    if (left == 0) {
        runCountdownStep();
    }
    scheduleTimers();
}

void Session::followClockChange() {
    if (!m_armed->countdown().running() || m_armed->waitingForProgram()) {
        return;
    }
    followZoneChange();
    followTheClock();
}

// The line comes, and the second after it passes, before the command: the command starts at
// the second the user chose.
void Session::announceExecution() {
    m_armed->countdown().announceExecution();
    // The list has always had this line so, in German and naming a function in either language;
    // it is kept word for word, as the catalog's texts are.
    AddInfoLine(QStringLiteral("Execute() - Gewählte Aktion: ") +
                m_armed->countdown().state().selectedActionName);
}

void Session::runHideCountdownTick() {
    // A warning in the window or a box open over it holds the window in sight, and the
    // countdown to hiding with it, as does the second before the action.
    const std::optional<int> left =
        m_armed->countdown().countHideSecond(!windowWarning().isEmpty() || m_boxesOpen > 0 ||
                                             m_armed->countdown().state().executionAnnounced);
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
    m_lastStepTick = m_armed->countdown().state().tickCounter;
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
    tickNow();
    m_armed->tell(line);
    m_armed->countdown().aimOverdue(m_armed->clockSeconds() + wait, timeAfter(wait),
                                    m_settings.values.loopTicks());
    m_armed->warning().renew();
    setFields(FieldTextsOf(m_armed->countdown().state().armedEvent));
    m_armed->warnIfDue();
    m_armed->keepAwakeUntilTheAction();
    m_armed->announceChange();
}
