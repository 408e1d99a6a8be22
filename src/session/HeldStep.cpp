// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/HeldStep.h"

// Times the repeats of a held step: a press sets the first one, and each step handed out by due
// sets the next one tick later.
void HeldStep::press(const Step &step, int tick) {
    m_held = step;
    m_repeatTick = tick + RepeatDelayTicks;
}

std::optional<Step> HeldStep::due(int tick) {
    if (!m_held || tick < m_repeatTick) {
        return std::nullopt;
    }
    m_repeatTick = tick + 1;
    return m_held;
}

std::optional<int> HeldStep::dueTick() const {
    return m_held ? std::optional<int>(m_repeatTick) : std::nullopt;
}
