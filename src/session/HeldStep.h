// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "datetime/Ticks.h"
#include "session/Step.h"

#include <optional>

// A step button held down repeats: first 1.5 s after the press, then on every tick, until it
// is let go. The window lets go of it too when the pointer leaves the button, which only it sees.
class HeldStep {
public:
    void press(const Step &step, int tick);
    void release() { m_held.reset(); }
    // The step to make at this tick, if any.
    std::optional<Step> due(int tick);
    // The tick of the next repeat, none while nothing is held.
    std::optional<int> dueTick() const;

    static constexpr int RepeatDelayTicks = 3 * TicksPerSecond / 2;

private:
    std::optional<Step> m_held;
    int m_repeatTick = 0;
};
