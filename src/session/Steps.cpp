// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/Session.h"

#include "datetime/NumberText.h"

#include <algorithm>

// Steps the loop time within its limits and lends it the value display, until tick() reaches the
// stored tick and hands the display back to the remaining seconds.
void Session::stepLoopTime(int step) {
    SettingsValues &values = m_settings.values;
    values.loopTime = std::clamp(values.loopTime + step, MinLoopTime, MaxLoopTime);
    if (!m_loopDisplay.shown) {
        m_loopDisplay.shown = true;
        m_valueTitle = m_texts.message(Msg::LoopTimeTitle);
    }
    displayLoopTime(m_valueTitle);
}

void Session::showLoopTime() {
    AddInfoLine(m_texts.message(Msg::LoopPressed));
    displayLoopTime(m_texts.message(Msg::LoopTimeTitle));
}

// The value display shows the loop time until six ticks from now.
void Session::displayLoopTime(const QString &title) {
    // Each call moves the deadline on: shown at tick 40 and again at 43, the loop time stays until
    // 49.
    m_loopDisplay.revertTick = m_countdown.tickCounter + LoopDisplayTicks;
    setValueDisplay(title, NumberText(m_settings.values.loopTime, 2));
}

void Session::revertLoopDisplay() {
    m_loopDisplay.shown = false;
    // Index 6 is the display's own title, after the six field captions.
    setValueDisplay(m_texts.labelCaption(6), NumberText(m_countdown.remainingSeconds, 5));
}
