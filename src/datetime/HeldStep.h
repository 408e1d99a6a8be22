// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "datetime/InputState.h"

#include <optional>

// A step button held down repeats: first 1.5 s after the press, then on every
// 250 ms tick while the pointer stays on it. Leaving the button before the first
// repetition cancels it; leaving it later stops it for good. Buttons are known by
// their record number.

// The left mouse button went down on the step button with this record.
void PressHeldButton(HeldButtonState &state, int record, int currentTick);
// The left mouse button went up.
void ReleaseHeldButton(HeldButtonState &state);
// Called on every tick; the record of the button to step now, if any.
std::optional<int> HeldButtonStepDue(HeldButtonState &state, int currentTick,
                                     std::optional<int> recordUnderPointer);
