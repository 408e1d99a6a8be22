#pragma once

// A local calendar date and clock time, as the desktop's clock shows it.
struct LocalTime {
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int minute = 0;
    int second = 0;

    friend bool operator==(const LocalTime &, const LocalTime &) = default;
};
