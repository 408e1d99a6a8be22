// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Declares a Qt Test class of seven tests without data rows, each a private slot so that Qt Test
// finds it and runs it once, in this order.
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
