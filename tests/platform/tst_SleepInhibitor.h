// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Each _data slot lists the cases for its test: the ways a lock ends, and the ways taking one
// fails.
class TestSleepInhibitor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void logindIsAskedToBlockSleepAndIdle();
    void lockIsHeldUntilLetGo_data();
    void lockIsHeldUntilLetGo();
    void failureSaysWhyAndHoldsNothing_data();
    void failureSaysWhyAndHoldsNothing();
    void failedTakeKeepsTheLockHeldBefore();
};
