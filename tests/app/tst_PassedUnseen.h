/*
 * Tests that an action missed while stopped warns, not runs.
 */
#pragma once

#include <QObject>

class TestPassedUnseen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    /* A skip here skips the tests too. */
    void initTestCase();
    void programWarnsInsteadOfActing_data();
    void programWarnsInsteadOfActing();
};
