/*
 * Declares tests that run a session against mock services on private D-Bus buses.
 */
#pragma once

#include <QObject>

class TestSessionOnTheBus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void warningsPostponeRenewsAndCancelLetsTheMachineSleep();
    void logindsWakingMakesAPassedEventWarnFirst();

private:
    bool m_busesStarted = false;
};
