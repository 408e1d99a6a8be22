#include "tst_FirstStart.h"

#include "support/DialogHarness.h"
#include "support/TestFiles.h"

#include <QFile>

using namespace Qt::Literals::StringLiterals;

namespace {

const QString SettingsFile = u"_Settings/Settings.txt"_s;

} // namespace

void TestFirstStart::newSettingsFileTakesTheDesktopsLanguage_data() {
    QTest::addColumn<QStringList>("systemLanguages");
    QTest::addColumn<QString>("language");

    QTest::newRow("German") << QStringList{u"de-DE"_s, u"en-US"_s} << u"Deutsch"_s;
    QTest::newRow("German without a country") << QStringList{u"de"_s} << u"Deutsch"_s;
    QTest::newRow("Austrian German") << QStringList{u"de-AT"_s} << u"Deutsch"_s;
    QTest::newRow("Swiss German, POSIX form") << QStringList{u"de_CH"_s} << u"Deutsch"_s;
    QTest::newRow("English") << QStringList{u"en-US"_s} << u"English"_s;
    QTest::newRow("English before German") << QStringList{u"en-GB"_s, u"de-DE"_s} << u"English"_s;
    QTest::newRow("French") << QStringList{u"fr-FR"_s, u"de-DE"_s} << u"English"_s;
    QTest::newRow("the C locale") << QStringList{u"C"_s} << u"English"_s;
    QTest::newRow("nothing known") << QStringList() << u"English"_s;
}

void TestFirstStart::newSettingsFileTakesTheDesktopsLanguage() {
    QFETCH(QStringList, systemLanguages);
    QFETCH(QString, language);
    DialogHarness harness;
    harness.platform.systemLanguages = systemLanguages;

    harness.create();

    QCOMPARE(harness.session->settings().language, language);
    QCOMPARE(ReadWholeFile(harness.path(SettingsFile)),
             "Language = " + language.toUtf8() +
                 "\nStartPosition = 0,0\nHideWhenActive = false\nLoopTime = 1\n");
}

void TestFirstStart::existingSettingsFileIsNeverChanged_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("systemLanguages");
    QTest::addColumn<QString>("language");

    const QStringList german{u"de-DE"_s};
    QTest::newRow("English on a German desktop")
        << QByteArray("Language = English\nLoopTime = 5\n") << german << u"English"_s;
    QTest::newRow("no language line on a German desktop")
        << QByteArray("LoopTime = 5\n") << german << u"English"_s;
    QTest::newRow("an empty file on a German desktop") << QByteArray() << german << u"English"_s;
    QTest::newRow("German on an English desktop")
        << QByteArray("Language = Deutsch\n") << QStringList{u"en-US"_s} << u"Deutsch"_s;
}

void TestFirstStart::existingSettingsFileIsNeverChanged() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, systemLanguages);
    QFETCH(QString, language);
    DialogHarness harness;
    QVERIFY(QDir(harness.folder.path()).mkdir(u"_Settings"_s));
    harness.writeFile(SettingsFile, file);
    harness.platform.systemLanguages = systemLanguages;

    harness.create();

    QCOMPARE(harness.session->settings().language, language);
    QCOMPARE(ReadWholeFile(harness.path(SettingsFile)), file);
}
