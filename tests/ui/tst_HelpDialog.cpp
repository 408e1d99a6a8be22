#include "tst_HelpDialog.h"

#include "support/DialogInput.h"

using namespace DialogInput;

void TestHelpDialog::opensTheManualOfTheLanguage_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("languagePresses");
    QTest::addColumn<QString>("document");

    QTest::newRow("English") << QByteArray("Language = English\n") << 0 << "_Help/Help.pdf";
    QTest::newRow("German") << QByteArray("Language = Deutsch\n") << 0 << "_Help/Hilfe.pdf";
    QTest::newRow("unknown language")
        << QByteArray("Language = Klingon\n") << 0 << "_Help/Hilfe.pdf";
    QTest::newRow("switched to German")
        << QByteArray("Language = English\n") << 1 << "_Help/Hilfe.pdf";
}

void TestHelpDialog::opensTheManualOfTheLanguage() {
    QFETCH(QByteArray, settings);
    QFETCH(int, languagePresses);
    QFETCH(QString, document);

    DialogHarness harness;
    QDir(harness.folder.path()).mkdir(QStringLiteral("_Settings"));
    harness.writeFile(QStringLiteral("_Settings/Settings.txt"), settings);
    harness.start();
    for (int press = 0; press < languagePresses; ++press) {
        Click(harness, "languageButton");
    }
    const int lines = int(harness.infoLines().size());
    Click(harness, "helpButton");
    QCOMPARE(harness.platform.openedPaths, QStringList{harness.path(document)});
    QCOMPARE(harness.infoLines().size(), lines + 1);
}

void TestHelpDialog::failureNamesThePathTried() {
    DialogHarness harness;
    harness.platform.openSucceeds = false;
    harness.start();
    Click(harness, "helpButton");
    const QStringList texts = harness.infoTexts();
    QCOMPARE(texts[texts.size() - 2], "The 'Help' button was pressed.");
    QCOMPARE(texts.last(), "The attempt to open the Help.pdf file was not successful. Please "
                           "navigate with your file browser to the " +
                               harness.path(QStringLiteral("_Help/Help.pdf")) +
                               " file and open it with your default PDF application.");
}
