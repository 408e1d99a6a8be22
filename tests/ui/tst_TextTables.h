// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

// Lets tests/ui/main.cpp name the class in its test list. The slots repeat those declared in
// tests/texts/tst_TextTables.cpp; within one program both declarations must be identical, so a
// slot added there belongs here too.
class TestTextTables : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void fixedRowsHoldTheTexts_data();
    void fixedRowsHoldTheTexts();
    void blanksAtTheEndsAreExactlyTheListedOnes();
    void helpFailureTakesThePathOfTheDocument();
    void folderFailureTakesFolderAndErrorOnce();
    void currentRowsAreEmptyBeforeSelection();
    void onlyExactEnglishSelectsEnglish_data();
    void onlyExactEnglishSelectsEnglish();
    void selectMessagesLeavesCaptionsEmpty();
    void selectionReplacesTheWholeRow();
    void noEntryIsEmptyButTheUnusedOne_data();
    void noEntryIsEmptyButTheUnusedOne();
};
