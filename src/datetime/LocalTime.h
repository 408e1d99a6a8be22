// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// A local calendar date and clock time, as the desktop's clock shows it.
struct LocalTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;
    // Seconds east of UTC at that moment. A clock reading carries it, so an hour that the
    // zone shows twice is still told apart; a time typed into the fields leaves it at 0.
    int utcOffset = 0;

    friend bool operator==(const LocalTime &, const LocalTime &) = default;
};
