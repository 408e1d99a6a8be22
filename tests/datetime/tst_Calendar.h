// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Declares calendar checks that QTest runs as private slots: a slot ending in _data fills the rows
// for the slot it is named after, while clockCountsEveryReadingAlike runs once without a table.
class TestCalendar : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void secondsSinceOrigin_data();
    void secondsSinceOrigin();
    void consecutiveSecondsDifferByOne_data();
    void consecutiveSecondsDifferByOne();
    void partsBeyondTheirRangeRunOn_data();
    void partsBeyondTheirRangeRunOn();
    void gregorianYearLengths_data();
    void gregorianYearLengths();
    void daysInMonth_data();
    void daysInMonth();
    void clockCountsEveryReadingAlike();
};
