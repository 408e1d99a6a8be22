#pragma once

#include <QObject>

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
