/*
 * Declares the termination tests, whose slots Qt Test calls in order.
 */
#pragma once

#include <QObject>

class TestTermination : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void signalRunsTheClosingSteps_data();
    void signalRunsTheClosingSteps();
    void signalNeverRunsTheArmedAction();
};
