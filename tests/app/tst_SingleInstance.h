// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Declares test cases that Qt Test finds through the meta-object and calls in the order in which
// they stand here. A slot whose name ends in _data is not run as a test: it fills a table, and the
// slot of the same name without that ending then runs once per row. Renaming one of such a pair
// without the other cuts the test from its rows.
class TestSingleInstance : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void onlyAPrivateFolderHoldsTheLock_data();
    void onlyAPrivateFolderHoldsTheLock();
    void runtimeFolderOfAnotherUserIsNeverUsed();
    void damagedLockNeverKeepsAStartOut_data();
    void damagedLockNeverKeepsAStartOut();
    void requestIsReadInAnyPieces_data();
    void requestIsReadInAnyPieces();
    void silentStartsLeaveTheOthersServed();
    void requestIsRefusedOrDroppedUndone_data();
    void requestIsRefusedOrDroppedUndone();
    void oneProgramPerFolder_data();
    void oneProgramPerFolder();
    void laterStartsOfAnyEnvironmentReachTheFirst_data();
    void laterStartsOfAnyEnvironmentReachTheFirst();
    void oneProgramWhereverItIsStartedFrom();
    void folderWithoutRoomForTheLockKeepsItInTheRuntimeFolder();
    void removedLockOrSocketIsMadeAgain_data();
    void removedLockOrSocketIsMadeAgain();
    void laterStartHandsOverItsArguments();
    void laterStartBringsTheHiddenWindowBack();
    void socketIsTheUsersAloneWhileTheProgramRuns();
    void secondProgramInTheSameFolderEnds();
    void lockOfACrashedProgramDoesNotBlock();
    void laterStartArmsTheFirstOne();
    void unansweredLaterStartFailsAndIsNeverDone();
};
