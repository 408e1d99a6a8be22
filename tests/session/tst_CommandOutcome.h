#pragma once

#include <QObject>

class TestCommandOutcome : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void outcomeGoesIntoTheListAndTheRecord_data();
    void outcomeGoesIntoTheListAndTheRecord();
    void closingLeavesARunningCommandRunning();
    void closingTellsACommandThatHasJustEnded();
    void commandsBesideEachOtherAreNamed();
};
