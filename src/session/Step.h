// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "datetime/FieldTexts.h"

#include <optional>

// What a step button changes, and which way: one of the six fields, or the loop time where it
// names no field.
struct Step {
    std::optional<Field> field;
    int amount = 0;

    friend bool operator==(const Step &, const Step &) = default;
};
