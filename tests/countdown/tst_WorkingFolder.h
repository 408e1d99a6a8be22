/*
 * Declares a Qt Test class with a single test slot.
 */
#pragma once

#include <QObject>

class TestWorkingFolder : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void worksBelowAFolderNamedOutsideTheAnsiCodePage();
};
