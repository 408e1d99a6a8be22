/*
 * Drives the dialog from its timer. A tick is counted unless a message box blocks it, and the
 * counted number then triggers whatever was planned for it: deadlines are tick numbers compared
 * for equality, and 0 matches none because counting starts at 1. While the countdown runs, the
 * hide countdown goes before the step, and a step either plans the next one or ends the countdown
 * and runs the action.
 */
#include "dialog/CVantorelDlg.h"

#include "datetime/NumberText.h"
#include "platform/Platform.h"

#include <QPushButton>

void CVantorelDlg::OnTimer() {
    if (m_blockingDepth > 0) {
        return;
    }
    const int tick = ++m_countdown.tickCounter;
    if (tick == 1 && !m_settings.deferredMessage.isEmpty()) {
        AddInfoLine(m_settings.deferredMessage);
    }
    updateHover();
    onHeldButtonsTick();
    if (m_steps.revertTick == tick) {
        revertLoopDisplay();
    }
    if (m_input.focusDeadline == tick) {
        m_buttons[0]->setFocus();
        endEntryWithoutFocus();
    }
    if (m_countdown.running) {
        runHideCountdownTick();
        if (m_countdown.stepTick == tick) {
            runCountdownStep();
        }
    }
}

void CVantorelDlg::runHideCountdownTick() {
    if (m_countdown.tickCounter % TicksPerSecond != 0 || m_countdown.hideCountdown <= 0) {
        return;
    }
    --m_countdown.hideCountdown;
    AddInfoLine(NumberText(m_countdown.hideCountdown, 0) +
                m_texts.message(Msg::SecondsUntilHiding));
    // Reached once per Start, as the check above stops further counting at 0.
    if (m_countdown.hideCountdown == 0) {
        m_platform.pause(200);
        if (m_settings.values.hideWhenActive) {
            hide();
        } else {
            showMinimized();
        }
    }
}

void CVantorelDlg::runCountdownStep() {
    // Always measured against the clock, so a clock that jumps is followed at once.
    const qint64 clock = ClockSeconds();
    m_countdown.clockSeconds = clock;
    m_countdown.remainingSeconds = std::max<qint64>(0, m_countdown.eventSeconds - clock);
    ShowRemainingValue();
    if (clock < m_countdown.eventSeconds) {
        m_countdown.stepTick = m_countdown.tickCounter + m_settings.values.loopTicks();
        return;
    }
    // Cleared before the action, so that a tick arriving while it runs cannot start it a second
    // time.
    m_countdown.running = false;
    m_countdown.stepTick = 0;
    ExecuteAction();
}
