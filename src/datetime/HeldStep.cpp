// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datetime/HeldStep.h"

void PressHeldButton(HeldButtonState &state, int record, int currentTick) {
    state.held = HeldButton::Armed;
    state.pressedRecord = record;
    state.repeatTick = currentTick + HeldRepeatDelayTicks;
}

void ReleaseHeldButton(HeldButtonState &state) {
    state.held = HeldButton::Idle;
    state.pressedRecord = -1;
    state.repeatTick = 0;
}

std::optional<int> HeldButtonStepDue(HeldButtonState &state, int currentTick,
                                     std::optional<int> recordUnderPointer) {
    // An empty recordUnderPointer is unequal to any record, so a pointer over no button counts as
    // having left the pressed one.
    const bool onPressedButton = recordUnderPointer == state.pressedRecord;
    if (state.held == HeldButton::Armed && !onPressedButton) {
        ReleaseHeldButton(state);
    }
    // The tick must match exactly, so a repeat tick that passes without a call ends the repetition
    // until the next press.
    if (state.held == HeldButton::Idle || currentTick != state.repeatTick) {
        return std::nullopt;
    }
    state.held = HeldButton::Repeating;
    // Off the button while repeating, the repeat tick falls behind and never comes again.
    if (!onPressedButton) {
        return std::nullopt;
    }
    // A press at tick 10 with the 1.5 s delay, 6 ticks, steps at 16, then at 17, 18 and so on.
    ++state.repeatTick;
    return state.pressedRecord;
}
