// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "datetime/FieldTexts.h"
#include "datetime/LocalTime.h"
#include "datetime/Ticks.h"

#include <optional>

// The input fields' memory between focus changes.
struct InputState {
    // What a rejected entry falls back to; refreshed only by an accepted one-digit entry.
    LocalTime lastAccepted;
    // The text each field had when it last gained the focus.
    FieldTexts focusEntryTexts;
    // The tick at which the focus leaves a field on its own; 0 for none.
    int focusDeadline = 0;
    // The field whose entry has begun and not yet been judged.
    std::optional<Field> openEntry;
};

// The value display shows the loop time instead of the remaining seconds until the revert tick.
struct LoopDisplay {
    bool shown = false;
    int revertTick = 0;
};

enum class HeldButton { Idle, Armed, Repeating };

// The auto-repeat of a step button held down.
struct HeldButtonState {
    HeldButton held = HeldButton::Idle;
    int pressedRecord = -1; // -1 for none
    int repeatTick = 0;
};

// The focus deadline, the loop display and the first repeat of a held button, in ticks.
inline constexpr int FocusDeadlineTicks = 5 * TicksPerSecond;
inline constexpr int LoopDisplayTicks = 3 * TicksPerSecond / 2;
inline constexpr int HeldRepeatDelayTicks = 3 * TicksPerSecond / 2;
