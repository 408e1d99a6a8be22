// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// validateRefusesAnEventThatIsNotAhead runs once; the other four tests run once per row of the
// slot with the same name plus _data, so a test and its table must be renamed together.
class TestValidateResetDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void validateReportsTheDistance_data();
    void validateReportsTheDistance();
    void validateRefusesAnEventThatIsNotAhead();
    void resetShowsTheClockAndStopsWhatRuns_data();
    void resetShowsTheClockAndStopsWhatRuns();
    void validateThatMovesTheArmedActionSaysSo_data();
    void validateThatMovesTheArmedActionSaysSo();
    void startAndValidateRefuseADayItsMonthLacks_data();
    void startAndValidateRefuseADayItsMonthLacks();
};
