// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramRun.h"
#include "support/DialogHarness.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"

#include <QFile>
#include <QObject>

// Checks which language a first start writes into its new settings file, and that a file already
// there is left alone. Two tests give DialogHarness a language list or a file and then let
// create() do the start within this process. The one between them runs the program itself through
// ProgramRun, with language variables in its environment, and reads the file it leaves behind.
class TestFirstStart : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void newSettingsFileTakesTheDesktopsLanguage_data();
    void newSettingsFileTakesTheDesktopsLanguage();
    void desktopsLanguageListIsFollowed_data();
    void desktopsLanguageListIsFollowed();
    void existingSettingsFileIsNeverChanged_data();
    void existingSettingsFileIsNeverChanged();
};

using namespace Qt::Literals::StringLiterals;

namespace {

// Relative to the folder in use, so it serves both the harness and the working folder of a
// ProgramRun.
const QString SettingsFile = u"_Settings/Settings.txt"_s;

} // namespace

void TestFirstStart::newSettingsFileTakesTheDesktopsLanguage_data() {
    QTest::addColumn<QStringList>("systemLanguages");
    QTest::addColumn<QString>("language");

    QTest::newRow("German") << QStringList{u"de-DE"_s, u"en-US"_s} << u"Deutsch"_s;
    QTest::newRow("German without a country") << QStringList{u"de"_s} << u"Deutsch"_s;
    QTest::newRow("Austrian German") << QStringList{u"de-AT"_s} << u"Deutsch"_s;
    // The underscore form counts like the hyphen form, and the country does not matter.
    QTest::newRow("Swiss German, POSIX form") << QStringList{u"de_CH"_s} << u"Deutsch"_s;
    QTest::newRow("English") << QStringList{u"en-US"_s} << u"English"_s;
    QTest::newRow("English before German") << QStringList{u"en-GB"_s, u"de-DE"_s} << u"English"_s;
    // A list as LANGUAGE=fr:de gives it: the first language Vantorel has decides.
    QTest::newRow("French, then German")
        << QStringList{u"fr"_s, u"fr-Latn-FR"_s, u"fr-FR"_s, u"de"_s, u"de-DE"_s} << u"Deutsch"_s;
    // French is passed over, and English then wins because it comes before German.
    QTest::newRow("French, then English, then German")
        << QStringList{u"fr-FR"_s, u"en-GB"_s, u"de-DE"_s} << u"English"_s;
    // When no entry is a language Vantorel has, English is the fallback, as it is for an empty
    // list.
    QTest::newRow("French only") << QStringList{u"fr-FR"_s, u"fr"_s} << u"English"_s;
    QTest::newRow("the C locale") << QStringList{u"C"_s} << u"English"_s;
    // "C" names no language and is skipped. It does not end the search with English, so the German
    // after it decides.
    QTest::newRow("the C locale, then German") << QStringList{u"C"_s, u"de"_s} << u"Deutsch"_s;
    QTest::newRow("nothing known") << QStringList() << u"English"_s;
}

void TestFirstStart::newSettingsFileTakesTheDesktopsLanguage() {
    QFETCH(QStringList, systemLanguages);
    QFETCH(QString, language);
    DialogHarness harness;
    // Must be set before create(), which does the start that reads it.
    harness.platform.systemLanguages = systemLanguages;

    harness.create();

    QCOMPARE(harness.session->settings().language, language);
    // The whole file is compared, so this also pins the other defaults and the order of the lines.
    QCOMPARE(ReadWholeFile(harness.path(SettingsFile)),
             "Language = " + language.toUtf8() +
                 "\nStartPosition = 0,0\nHideWhenActive = false\nLoopTime = 1\n");
}

void TestFirstStart::desktopsLanguageListIsFollowed_data() {
    QTest::addColumn<QStringList>("environment");
    QTest::addColumn<QString>("language");

    QTest::newRow("LANGUAGE=fr:de")
        << QStringList{u"LANGUAGE=fr:de"_s, u"LANG=fr_FR.UTF-8"_s} << u"Deutsch"_s;
    // LANGUAGE outranks LANG: its second entry gives English although LANG is German.
    QTest::newRow("LANGUAGE=fr:en_GB:de")
        << QStringList{u"LANGUAGE=fr:en_GB:de"_s, u"LANG=de_DE.UTF-8"_s} << u"English"_s;
    QTest::newRow("LANGUAGE=de_AT before LANG")
        << QStringList{u"LANGUAGE=de_AT"_s, u"LANG=en_US.UTF-8"_s} << u"Deutsch"_s;
    QTest::newRow("LC_ALL before LANG")
        << QStringList{u"LC_ALL=de_DE.UTF-8"_s, u"LANG=en_US.UTF-8"_s} << u"Deutsch"_s;
    QTest::newRow("LC_MESSAGES before LANG")
        << QStringList{u"LC_MESSAGES=de_CH.UTF-8"_s, u"LANG=en_US.UTF-8"_s} << u"Deutsch"_s;
    QTest::newRow("LANG") << QStringList{u"LANG=en_US.UTF-8"_s} << u"English"_s;
}

// The program as the desktop starts it, with its language variables: the list Qt makes of them
// reaches the rule above whole. Qt reads them once per process, so they are set for a program
// of its own.
void TestFirstStart::desktopsLanguageListIsFollowed() {
    QFETCH(QStringList, environment);
    QFETCH(QString, language);
    ProgramRun run;
    // The variables of the desktop running the tests are removed first; a LANGUAGE left over from
    // it would outrank the LANG of a row.
    for (const QString &name : {u"LANGUAGE"_s, u"LC_ALL"_s, u"LC_MESSAGES"_s, u"LANG"_s}) {
        run.environment.remove(name);
    }
    for (const QString &variable : environment) {
        // Splits at the first = only: LANGUAGE=fr:de becomes the name LANGUAGE and the value
        // fr:de.
        run.environment.insert(variable.section(u'=', 0, 0), variable.section(u'=', 1));
    }

    QProcess *program = run.start();
    // Without this wait, terminate() could end the process before it has written its settings.
    QVERIFY(run.waitUntilListening());
    program->terminate();
    QVERIFY(program->waitForFinished(20000));

    // Only the first line matters here. The line break in the comparison makes sure that the name
    // ends there.
    QVERIFY(ReadWholeFile(run.workingFolder.filePath(SettingsFile))
                .startsWith("Language = " + language.toUtf8() + '\n'));
}

void TestFirstStart::existingSettingsFileIsNeverChanged_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("systemLanguages");
    QTest::addColumn<QString>("language");

    const QStringList german{u"de-DE"_s};
    QTest::newRow("English on a German desktop")
        << QByteArray("Language = English\nLoopTime = 5\n") << german << u"English"_s;
    // A missing line means English, not the desktop's language, which is used for a new file only.
    QTest::newRow("no language line on a German desktop")
        << QByteArray("LoopTime = 5\n") << german << u"English"_s;
    // An empty file still counts as existing, so nothing is filled in.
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
    // The file has to be in place before create(), or this would be a first start.
    harness.writeFile(SettingsFile, file);
    harness.platform.systemLanguages = systemLanguages;

    harness.create();

    QCOMPARE(harness.session->settings().language, language);
    // Compared byte for byte: missing lines are not added to the file either.
    QCOMPARE(ReadWholeFile(harness.path(SettingsFile)), file);
}

VANTOREL_TEST_CLASS(TestFirstStart)

#include "tst_FirstStart.moc"
