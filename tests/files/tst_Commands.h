// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QTemporaryDir>

#include <memory>

// Checks how command lists are read from a file, how a default file is written and how combo box
// items and commands are looked up. Qt Test calls init() before each test function and again for
// each data row, so the members hold state for a single run. A slot ending in _data fills the
// table for the test of the same name.
class TestCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void readsActionsByTheRules_data();
    void readsActionsByTheRules();
    void unreadableFileShowsTheBox_data();
    void unreadableFileShowsTheBox();
    void missingFileIsWrittenAndReadAfterTheBox();
    void reportedFolderShowsNoBoxOfItsOwn();
    void defaultFileIsWrittenOnlyWhereNothingIs_data();
    void defaultFileIsWrittenOnlyWhereNothingIs();
    void writesTheDefaultFileOnlyIntoAnEmptyFolder_data();
    void writesTheDefaultFileOnlyIntoAnEmptyFolder();
    void missingFolderGetsNoFile();
    void emptyFolderGivesTheDefaultActions();
    void folderWithAnotherFileGetsTheDefaultFileAfterTheBox();
    void comboItemsEndInTheCurrentLanguage_data();
    void comboItemsEndInTheCurrentLanguage();
    void findsCommandsByTheExactName();
    void longListsKeepFirstPlacesAndLastCommands_data();
    void longListsKeepFirstPlacesAndLastCommands();

private:
    QString m_commandsFolder;
    QString m_commandsFile;
    std::unique_ptr<QTemporaryDir> m_folder;
};
