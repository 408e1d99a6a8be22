// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QTemporaryDir>

#include <memory>

// Tests reading, writing and listing text files, including the failures of each. Qt Test calls
// init() before every test function and every data row; a slot ending in _data supplies the rows
// for the slot of the same name.
class TestTextFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void readsLinesOfEveryEncoding_data();
    void readsLinesOfEveryEncoding();
    void readAppendsToTheList();
    void failedReadGivesMinusErrorNumber_data();
    void failedReadGivesMinusErrorNumber();
    void unreadableFileGivesAccessDenied();
    void readsLongLinesWhole();
    void writesUtf8WithLineFeeds_data();
    void writesUtf8WithLineFeeds();
    void writeReplacesLongerFile();
    void failedWriteKeepsWhatWasThere_data();
    void failedWriteKeepsWhatWasThere();
    void writeFailingMidwayKeepsTheOldFile();
    void writeIntoReadOnlyFolderGivesAccessDenied();
    void newFileIsNeverWrittenOverNorThrough_data();
    void newFileIsNeverWrittenOverNorThrough();
    void listsFilesBySuffix_data();
    void listsFilesBySuffix();
    void listingMissingFolderGivesNothing();

private:
    QString pathOf(const QString &name) const;

    // Held by pointer so that the folder can be exchanged while the test object lives;
    // QTemporaryDir removes its folder when destroyed.
    std::unique_ptr<QTemporaryDir> m_folder;
};
