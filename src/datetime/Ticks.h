// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The program's one timer ticks four times a second: often enough for a held button's repeat
// and the pointer's highlight, seldom enough to keep an idle machine asleep.
inline constexpr int TicksPerSecond = 4;
