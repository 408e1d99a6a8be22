// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QTemporaryDir>

#include <memory>

// Declares the Qt Test slots for reading, replacing and writing the settings file. A slot ending
// in _data supplies the rows for the slot of the same name, so the two must be renamed together;
// m_folder owns the directory that m_path points into.
class TestSettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void readsValuesByTheRules_data();
    void readsValuesByTheRules();
    void successfulReadStampsTheStart();
    void unreadableFileIsReplacedByTheDefaultFile_data();
    void unreadableFileIsReplacedByTheDefaultFile();
    void unwritablePlaceShowsTheBoxAndReadsNothing_data();
    void unwritablePlaceShowsTheBoxAndReadsNothing();
    void reportedFolderShowsNoBoxOfItsOwn();
    void buildsTheFileText_data();
    void buildsTheFileText();
    void writtenValuesReadBackTheSame();
    void readsTheNewerLines_data();
    void readsTheNewerLines();
    void valuesAreWrittenBackAsRead();
    void hostileValuesAreSaidAndReplaced_data();
    void hostileValuesAreSaidAndReplaced();

private:
    QString m_path;
    std::unique_ptr<QTemporaryDir> m_folder;
};
