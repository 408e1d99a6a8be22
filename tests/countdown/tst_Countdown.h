#pragma once

#include <QObject>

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
