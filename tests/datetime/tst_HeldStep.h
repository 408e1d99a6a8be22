/*
 * Declares the checks for repeating a held button's step.
 */
#pragma once

#include <QObject>

class TestHeldStep : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void repeatsWhileHeld_data();
    void repeatsWhileHeld();
    void releaseStopsTheRepetition();
};
