// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Qt Test runs each private slot as a test, calling a slot's _data partner first and then the slot
// once per row. The warning must precede the action, even when the clock jumps past the event.
class TestWarning : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void comesOnceAtItsSecond_data();
    void comesOnceAtItsSecond();
    void clockJumpPastItsSecondStillWarns();
    void overdueActionIsWarnedFirst_data();
    void overdueActionIsWarnedFirst();
    void stepWithinItsLoopTimeRunsAtOnce();
    void systemsWordOfWakingIsHeardAtTheNextTick();
    void secondsLeftReadRight_data();
    void secondsLeftReadRight();
    void withoutNotificationsTheWindowHoldsTheWarning();
    void cancelStopsAndKeepsTheFields_data();
    void cancelStopsAndKeepsTheFields();
    void clickOnTheNotificationShowsTheWindow();
    void postponeBeforeTheWarningShowsNothing();
    // An event at 09:11:04 moves to 09:21:04 and gets a fresh warning at 09:20:04.
    void postponeMovesTheEventTenMinutesOn();
};
