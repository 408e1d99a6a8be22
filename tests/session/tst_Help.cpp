// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/Paths.h"
#include "support/SessionHarness.h"
#include "support/TestMain.h"

#include <QCoreApplication>
#include <QDir>
#include <QObject>
#include <QTest>

// The Help button opens the manual in the language of the window, or says why it cannot.
class TestHelp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this slot first and then runs its namesake without _data once for each row,
    // with a fresh harness every time.
    void opensTheManualOfTheLanguage_data();
    void opensTheManualOfTheLanguage();
    void failureNamesThePathTried();
    void missingManualSaysWhereItLooked();
};

namespace {

// Writes both manuals, so that the language alone decides which one opens and a wrong choice is
// not hidden by a missing file.
void WriteManuals(const SessionHarness &harness) {
    harness.writeFile(QStringLiteral("_Help/Help.pdf"), "%PDF-1.4\n");
    harness.writeFile(QStringLiteral("_Help/Hilfe.pdf"), "%PDF-1.4\n");
}

} // namespace

void TestHelp::opensTheManualOfTheLanguage_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("languagePresses");
    QTest::addColumn<QString>("document");

    QTest::newRow("English") << QByteArray("Language = English\n") << 0 << "_Help/Help.pdf";
    QTest::newRow("German") << QByteArray("Language = Deutsch\n") << 0 << "_Help/Hilfe.pdf";
    // A language the program does not know leads to the German manual, not to an error.
    QTest::newRow("unknown language")
        << QByteArray("Language = Klingon\n") << 0 << "_Help/Hilfe.pdf";
    // Here the settings say English and one press changes it: the manual follows the language at
    // the moment of the press, not the one read at the start.
    QTest::newRow("switched to German")
        << QByteArray("Language = English\n") << 1 << "_Help/Hilfe.pdf";
}

void TestHelp::opensTheManualOfTheLanguage() {
    QFETCH(QByteArray, settings);
    QFETCH(int, languagePresses);
    QFETCH(QString, document);

    // The harness stays unstarted until the settings file is written, since start() is what reads
    // it.
    SessionHarness harness{SessionHarness::NotStarted{}};
    harness.writeFile(QStringLiteral("_Settings/Settings.txt"), settings);
    WriteManuals(harness);
    harness.start();
    for (int press = 0; press < languagePresses; ++press) {
        harness.session->toggleLanguage();
    }
    const qsizetype lines = harness.infoLines.size();
    harness.session->openHelp();
    // Comparing the whole list also shows that nothing else was opened, neither the other manual
    // nor the same one twice.
    QCOMPARE(harness.platform.openedPaths, QStringList{harness.path(document)});
    // A successful opening adds exactly one line to the list.
    QCOMPARE(harness.infoLines.size(), lines + 1);
}

void TestHelp::failureNamesThePathTried() {
    SessionHarness harness;
    // The manual is there but the opener fails, which is a different case from a missing file: the
    // user gets the path to open by hand.
    harness.platform.openSucceeds = false;
    WriteManuals(harness);
    harness.session->openHelp();
    const QStringList &lines = harness.infoLines;
    // The press is told before its outcome, so it stands second to last.
    QCOMPARE(lines[lines.size() - 2], "The 'Help' button was pressed.");
    QCOMPARE(lines.last(), "The attempt to open the Help.pdf file was not successful. Please "
                           "navigate with your file browser to the " +
                               harness.path(QStringLiteral("_Help/Help.pdf")) +
                               " file and open it with your default PDF application.");
}

// No manual in the working folder nor where the program is installed: the line says so and
// names both places, and no opener is started for a file that is not there.
void TestHelp::missingManualSaysWhereItLooked() {
    SessionHarness harness;
    harness.session->openHelp();

    // An empty list means the opener was not even tried, unlike in the failure above, where the
    // file exists.
    QCOMPARE(harness.platform.openedPaths, QStringList());
    // The line shows paths in the system's own form, with backslashes on Windows, so the expected
    // ones are converted too.
    const QString ownCopy =
        QDir::toNativeSeparators(harness.path(QStringLiteral("_Help/Help.pdf")));
    // The place is worked out from the folder of the running test program, by the helpers from
    // Paths.h. The test thus needs that place to hold no manual.
    const QString installedCopy = QDir::toNativeSeparators(
        InstalledHelpCopy(ownCopy, InstalledHelpFolder(QCoreApplication::applicationDirPath())));
    QCOMPARE(harness.lastInfoLine(), "The manual is missing: Vantorel looked for " + ownCopy +
                                         " and for " + installedCopy + ".");
}

VANTOREL_TEST_CLASS(TestHelp)

#include "tst_Help.moc"
