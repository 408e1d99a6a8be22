// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Qt Test calls plainFileInPlaceOfAFolderGivesOneBox_data() first and then runs
// plainFileInPlaceOfAFolderGivesOneBox() once for each row it added, so the two names must be
// changed together.
class StartUpFilesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void interruptedSavesAreClearedAtStart();
    void housekeepingKeepsUsersOwnFiles();
    void missingCommandsFileIsWrittenAfterTheBox();
    void readOnlyWorkingFolderGivesOneBox();
    void plainFileInPlaceOfAFolderGivesOneBox_data();
    void plainFileInPlaceOfAFolderGivesOneBox();
    void textsAreEnglishUntilALanguageIsKnown();
    void laterLanguageLineSelectsItsRow();
};
