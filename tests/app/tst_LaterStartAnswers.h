// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// What a later start and a control command are told by the program that runs in their folder,
// against the real program.
class TestLaterStartAnswers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void laterStartTellsWhatBecameOfIt_data();
    void laterStartTellsWhatBecameOfIt();
    void requestDuringAStartUpBoxIsNeverDoneAfterItsStartGaveUp();
    void controlCommandsActOnTheArmedAction_data();
    void controlCommandsActOnTheArmedAction();
    void controlCommandsWithoutAProgramCreateNothing_data();
    void controlCommandsWithoutAProgramCreateNothing();
    void startWithoutDisplayHandsOver_data();
    void startWithoutDisplayHandsOver();
};
