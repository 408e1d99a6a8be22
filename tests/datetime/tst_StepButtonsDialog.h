#pragma once

#include <QObject>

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
