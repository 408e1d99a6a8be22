// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Only buttonsStepTheirFields is table-driven here: Qt Test takes its rows from the slot with the
// same name plus _data. The other tests run once.
class TestStepButtonsDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void buttonsStepTheirFields_data();
    void buttonsStepTheirFields();
    void loopTimeShowsForSixTicksThenTheRemainingSecondsReturn();
    void loopTimeStaysWithinOneToSixty();
    void loopButtonReportsAndShowsTheLoopTime();
    void heldButtonRepeatsAfterSixTicksWhileThePointerStays();
    void heldButtonStopsForGoodWhenThePointerLeaves();
};
