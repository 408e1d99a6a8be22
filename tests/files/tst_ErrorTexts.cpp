// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileTestSupport.h"
#include "files/ErrorTexts.h"
#include "support/TestMain.h"

#include <QTest>

#include <QObject>
#include <cerrno>

// Checks the text made from an error number and the full line that reports a file which could not
// be written. Each test gets its rows from the slot with the suffix _data, and Qt Test runs it
// once per row. Nothing is shared between rows, and no file is touched, since the error numbers
// are passed in directly.
class TestErrorTexts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void explainsTheErrorNumber_data();
    void explainsTheErrorNumber();
    void fileErrorLineNamesFileAndReason_data();
    void fileErrorLineNamesFileAndReason();
};

using namespace Qt::Literals::StringLiterals;

// The tests run in the C.UTF-8 locale, whose explanations are the English ones.
void TestErrorTexts::explainsTheErrorNumber_data() {
    QTest::addColumn<int>("errorNumber");
    QTest::addColumn<QString>("text");

    // The expected text is the number itself, then the system's explanation in parentheses, so
    // ENOENT gives "2 (No such file or directory)".
    QTest::newRow("missing") << ENOENT << u"2 (No such file or directory)"_s;
    QTest::newRow("access denied") << EACCES << u"13 (Permission denied)"_s;
    QTest::newRow("disk full") << ENOSPC << u"28 (No space left on device)"_s;
}

void TestErrorTexts::explainsTheErrorNumber() {
    QFETCH(int, errorNumber);
    QFETCH(QString, text);

    QCOMPARE(ErrorNumberText(errorNumber), text);
}

void TestErrorTexts::fileErrorLineNamesFileAndReason_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("line");

    // Entry 30 names the kind of error code the system has; its own test checks its wording.
    QTest::newRow("English")
        << Language::English
        << u"Attention, the following file could not be written: /w/a.txt. "_s +
               EnglishText(Msg::ErrorCodeWas) + u"28 (No space left on device)."_s;
    // Only the sentence around the reason is translated. The explanation in parentheses stays
    // English here, because it follows the locale and not the chosen language.
    QTest::newRow("German") << Language::German
                            << u"Achtung, die folgende Datei konnte nicht geschrieben werden: "
                               u"/w/a.txt. "_s +
                                   GermanText(Msg::ErrorCodeWas) +
                                   u"28 (No space left on device)."_s;
}

void TestErrorTexts::fileErrorLineNamesFileAndReason() {
    QFETCH(Language, language);
    QFETCH(QString, line);
    TextTables texts;
    // The language has to be selected before the line is built, since FileErrorLine takes its
    // sentences from this object.
    texts.selectMessages(language);

    QCOMPARE(FileErrorLine(texts, Msg::FileNotWritten, u"/w/a.txt"_s, ENOSPC), line);
}

VANTOREL_TEST_CLASS(TestErrorTexts)

#include "tst_ErrorTexts.moc"
