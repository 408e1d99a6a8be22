// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/Paths.h"
#include "support/DialogInput.h"
#include "support/TestMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QObject>

// Presses the Help button in a dialog run by DialogHarness and checks which manual is opened and
// what the info lines say. Each test first lays out the files it needs in the harness folder, then
// calls start() and clicks; the outcome is read from the platform's openedPaths and from the info
// lines.
class TestHelpDialog : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void opensTheManualOfTheLanguage_data();
    void opensTheManualOfTheLanguage();
    void failureNamesThePathTried();
    void missingManualSaysWhereItLooked();
};

using namespace DialogInput;

void TestHelpDialog::opensTheManualOfTheLanguage_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("languagePresses");
    QTest::addColumn<QString>("document");

    QTest::newRow("English") << QByteArray("Language = English\n") << 0 << "_Help/Help.pdf";
    QTest::newRow("German") << QByteArray("Language = Deutsch\n") << 0 << "_Help/Hilfe.pdf";
    // A language name that is not known leads to the German manual, just as "Deutsch" does.
    QTest::newRow("unknown language")
        << QByteArray("Language = Klingon\n") << 0 << "_Help/Hilfe.pdf";
    // The press comes after the start, so the row fails if the document is still the one for the
    // language in the settings.
    QTest::newRow("switched to German")
        << QByteArray("Language = English\n") << 1 << "_Help/Hilfe.pdf";
}

namespace {

// Both manuals are always present, so a wrong choice of language shows up as the other path and
// not as a missing file.
void WriteManuals(const DialogHarness &harness) {
    QDir(harness.folder.path()).mkdir(QStringLiteral("_Help"));
    harness.writeFile(QStringLiteral("_Help/Help.pdf"), "%PDF-1.4\n");
    harness.writeFile(QStringLiteral("_Help/Hilfe.pdf"), "%PDF-1.4\n");
}

} // namespace

void TestHelpDialog::opensTheManualOfTheLanguage() {
    QFETCH(QByteArray, settings);
    QFETCH(int, languagePresses);
    QFETCH(QString, document);

    DialogHarness harness;
    QDir(harness.folder.path()).mkdir(QStringLiteral("_Settings"));
    harness.writeFile(QStringLiteral("_Settings/Settings.txt"), settings);
    WriteManuals(harness);
    harness.start();
    for (int press = 0; press < languagePresses; ++press) {
        Click(harness, "languageButton");
    }
    // Counted after the language presses, so that lines written by them do not enter the
    // difference below.
    const int lines = int(harness.infoLines().size());
    Click(harness, "helpButton");
    // Comparing the whole list also proves that the document was opened only once.
    QCOMPARE(harness.platform.openedPaths, QStringList{harness.path(document)});
    QCOMPARE(harness.infoLines().size(), lines + 1);
}

void TestHelpDialog::failureNamesThePathTried() {
    DialogHarness harness;
    // The manual exists here, but the platform reports that opening it failed. No settings are
    // written, and the texts expected are the English ones.
    harness.platform.openSucceeds = false;
    WriteManuals(harness);
    harness.start();
    Click(harness, "helpButton");
    const QStringList texts = harness.infoTexts();
    // A failure adds its own line after the one for the button press, so the press is now second
    // to last.
    QCOMPARE(texts[texts.size() - 2], "The 'Help' button was pressed.");
    QCOMPARE(texts.last(), "The attempt to open the Help.pdf file was not successful. Please "
                           "navigate with your file browser to the " +
                               harness.path(QStringLiteral("_Help/Help.pdf")) +
                               " file and open it with your default PDF application.");
}

// No manual in the working folder nor where the program is installed: the line says so and
// names both places, and no opener is started for a file that is not there.
void TestHelpDialog::missingManualSaysWhereItLooked() {
    DialogHarness harness;
    harness.start();
    Click(harness, "helpButton");

    QCOMPARE(harness.platform.openedPaths, QStringList());
    const QString ownCopy =
        QDir::toNativeSeparators(harness.path(QStringLiteral("_Help/Help.pdf")));
    // Derived from the folder of the running test program, as the place of installation differs
    // between systems.
    const QString installedCopy = QDir::toNativeSeparators(
        InstalledHelpCopy(ownCopy, InstalledHelpFolder(QCoreApplication::applicationDirPath())));
    QCOMPARE(harness.lastInfoText(), "The manual is missing: Vantorel looked for " + ownCopy +
                                         " and for " + installedCopy + ".");
}

VANTOREL_TEST_CLASS(TestHelpDialog)

#include "tst_HelpDialog.moc"
