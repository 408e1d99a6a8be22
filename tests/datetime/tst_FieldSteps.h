/*
 * Declares the stepping check and the slot that fills its rows.
 */
#pragma once

#include <QObject>

class TestFieldSteps : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void stepsWithinBounds_data();
    void stepsWithinBounds();
};
