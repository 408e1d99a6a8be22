// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Declares the tests of how a command's outcome is told; Qt Test takes the rows for a slot from
// its namesake ending in _data.
class TestCommandOutcome : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void outcomeGoesIntoTheListAndTheRecord_data();
    void outcomeGoesIntoTheListAndTheRecord();
    void closingLeavesARunningCommandRunning();
    void closingTellsACommandThatHasJustEnded();
    void commandsBesideEachOtherAreNamed();
};
