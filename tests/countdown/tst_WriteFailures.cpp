// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "CountdownFixture.h"
#include "support/SystemForms.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"

#include <QDir>
#include <QObject>
#include <QSignalSpy>

// Blocks a write by putting the wrong kind of entry in its place, a file where the export folder
// belongs or a folder where the settings file belongs. The tests then check that the failure is
// told in full and that the record is not lost: it stays in memory after a failed export, and it
// takes in the news of failed settings.
class TestWriteFailures : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void unwritableExportIsReportedInTheCurrentLanguage_data();
    void unwritableExportIsReportedInTheCurrentLanguage();
    void unwritableSettingsAtClosingGoIntoTheExportFile();
};

using namespace DialogInput;
using namespace Qt::Literals::StringLiterals;

// The message is split around the file's path, which is known only once the harness has its
// folder; the test joins the parts. The system's own words in the brackets are the same in both
// languages.
void TestWriteFailures::unwritableExportIsReportedInTheCurrentLanguage_data() {
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("reason");

    QTest::newRow("English") << false << u"Attention, the following file could not be written: "_s
                             << u". The published error code was: 20 (Not a directory)."_s;
    QTest::newRow("German") << true
                            << u"Achtung, die folgende Datei konnte nicht geschrieben werden: "_s
                            << u". Der ausgegebene Fehlercode war: 20 (Not a directory)."_s;
}

void TestWriteFailures::unwritableExportIsReportedInTheCurrentLanguage() {
    QFETCH(bool, german);
    QFETCH(QString, failure);
    QFETCH(QString, reason);
#ifdef Q_OS_WIN
    // Leaves the test before a harness is made, as the expected text contains an error number.
    QSKIP(WindowsWritesGiveNoErrorNumber);
#endif
    DialogHarness harness;
    StartWithEventAhead(harness, 1);
    // Switched before the write fails, so that the message is due in German.
    if (german) {
        Click(harness, "languageButton");
    }
    // A plain file where the export folder should be.
    QVERIFY(QDir(harness.path(u"_Exports"_s)).removeRecursively());
    harness.writeFile(u"_Exports"_s, "");
    Click(harness, "startButton");
    harness.runSeconds(1);

    // The command runs although its record could not be written first.
    QCOMPARE(harness.platform.commands, QStringList{ShutdownCommandLine});
    // The path names the file that was to be written, stamped 09.10.04 because the event came one
    // second after the start.
    QCOMPARE(harness.lastInfoText(),
             failure + harness.path(u"_Exports/2023-09-27_09.10.04 ExecutedActions.txt"_s) +
                 reason);
    // The record waits in memory for the next export file.
    QVERIFY(harness.session->record().text().endsWith(u": "_s + ShutdownCommandLine + u'\n'));
}

void TestWriteFailures::unwritableSettingsAtClosingGoIntoTheExportFile() {
    DialogHarness harness;
    harness.start();
    // A folder where the settings file should be.
    const QString settingsFile = harness.path(u"_Settings/Settings.txt"_s);
    // Has to succeed, as mkdir() cannot make a folder under a name in use; the settings file must
    // therefore exist once the dialog has started.
    QVERIFY(QFile::remove(settingsFile));
    QVERIFY(QDir().mkdir(settingsFile));
    // One text is expected in four places: the warning, the signal, the info list and the export
    // file.
    const QString failure =
        u"Attention, the following file could not be written: "_s + settingsFile + u". "_s +
        TextTables::message(Msg::ErrorCodeWas, Language::English) + u"21 (Is a directory)."_s;
    // The list vanishes with the window: the standard error and a box bring the news.
    QTest::ignoreMessage(QtWarningMsg, qPrintable(u"vantorel: "_s + failure));
    // A spy records only what is emitted after it is made, so it has to exist before the dialog
    // closes.
    QSignalSpy told(harness.session, &Session::closingFailed);

    harness.dialog->close();

    QCOMPARE(told.size(), 1);
    QCOMPARE(told.first().first().toString(), failure);
    QVERIFY(harness.infoTexts().contains(failure));
    // The settings are tried before the export file is written, or their failure could not appear
    // in it. The clock stands still in this test, so the lines share one stamp.
    QVERIFY(WrittenText(
                ReadWholeFile(harness.path(u"_Exports/2023-09-27_09.10.03 ExecutedActions.txt"_s)))
                .endsWith(u"2023-09-27_09.10.03: "_s + failure +
                          u"\n2023-09-27_09.10.03: No action was started while the Vantorel "
                          u"was running.\n2023-09-27_09.10.03: Manual termination of the "
                          u"Vantorel application.\n"_s));
}

VANTOREL_TEST_CLASS(TestWriteFailures)

#include "tst_WriteFailures.moc"
