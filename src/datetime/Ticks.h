// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The unit that the program's durations are counted in: four ticks a second, often enough for
// a held button's repeat. A tick comes only when something waits for it.
inline constexpr int TicksPerSecond = 4;
