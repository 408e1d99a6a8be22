// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Declares a Qt Test class of thirteen tests. None has a slot ending in _data, so each runs once,
// and Qt Test finds them as private slots and calls them in the order they are declared.
class TestCountdown : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eventOneSecondAheadRunsFourTicksAfterStart();
    void longLoopTimeRunsAtTheFirstStep();
    void startReportsTheDistance();
    void eventNowOrPastIsRefused();
    void windowIsMinimizedAfterElevenHideLines();
    void invisibleWindowIsHidden();
    void resetDuringTheHideCountdownStopsEverything();
    void secondStartRearms();
    void validateDuringACountdownRetargetsIt();
    void clockJumpPastTheEventWarnsFirst();
    void clockJumpBackDelaysTheAction();
    void closingWhileCountingRunsNoAction();
    void ticksDuringAMessageBoxAreNotCounted();
};
