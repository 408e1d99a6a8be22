// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "datetime/FieldTexts.h"
#include "datetime/LocalTime.h"
#include "datetime/Ticks.h"

#include <optional>

// The input fields' memory between focus changes.
struct InputState {
    // What the fields stand for, which sets the rules their entries are judged by.
    FieldMeaning meaning = FieldMeaning::DateTime;
    // What a rejected entry falls back to; refreshed only by an accepted one-digit entry.
    LocalTime lastAccepted;
    // The text each field had when it last gained the focus.
    FieldTexts focusEntryTexts;
    // The tick at which the focus leaves a field on its own; 0 for none.
    int focusDeadline = 0;
    // The field whose entry has begun and not yet been judged.
    std::optional<Field> openEntry;
};

// The focus leaves a field on its own this long after the last key typed into it, long enough
// for someone who types slowly or through assistive technology.
inline constexpr int FocusDeadlineTicks = 20 * TicksPerSecond;
