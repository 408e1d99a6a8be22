#pragma once

#include <QObject>

class TestExecutedActions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void closingWithoutStartWritesThreeLines();
    void startResetAndCloseAreRecorded();
    void closingWhileArmedRecordsTheActionAsNotRun();
    void actionRunsAfterItsRecordIsWritten();
    void unwritableExportKeepsTheRecordForTheNextFile();
    void actionMissingFromTheListRunsNothing();
    void closingWritesTheSettings();
};
