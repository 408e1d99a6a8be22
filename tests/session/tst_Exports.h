/*
 * Declares the tests of an export whose file name is already taken.
 */
#pragma once

#include <QObject>

class TestExports : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void takenNameGetsTheNextVariant();
    void ownExportOfTheSameSecondGivesWay();
};
