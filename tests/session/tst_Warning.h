#pragma once

#include <QObject>

class TestWarning : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void comesOnceAtItsSecond_data();
    void comesOnceAtItsSecond();
    void clockJumpPastItsSecondStillWarns();
    void withoutNotificationsTheWindowComesBack();
    void cancelStopsLikeReset();
    void postponeMovesTheEventTenMinutesOn();
};
