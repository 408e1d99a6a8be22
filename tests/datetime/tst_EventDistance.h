// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Declares the distance checks as private slots for QTest; the slots ending in _data supply the
// rows, and distanceLine runs once without any.
class TestEventDistance : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void distanceFromTheClock_data();
    void distanceFromTheClock();
    void timesTheClocksSkipHaveNoCount_data();
    void timesTheClocksSkipHaveNoCount();
    void splitsIntoFixedUnits_data();
    void splitsIntoFixedUnits();
    void roundsToMinutes_data();
    void roundsToMinutes();
    void distanceLine();
};
