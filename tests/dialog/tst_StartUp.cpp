// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/DialogHarness.h"
#include "support/TestMain.h"
#include "ui/CColoredLabel.h"

#include <QComboBox>
#include <QDirIterator>
#include <QFileInfo>
#include <QLineEdit>
#include <QObject>

class StartUpTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void createsTheFourFoldersInAnEmptyWorkingFolder();
    void secondStartCreatesNothingNew();
    void plainFileOfAFolderNameCountsAsPresent();
    void firstStartShowsDefaultsInTheWindow();
    void deferredSettingsMessageComesBeforeTheSuccessLine();
    void firstExposureClearsOutdatedExports();
};

namespace {

// Every path below the folder with its size and modification time.
QStringList Snapshot(const QString &folder) {
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        entries.append(info.filePath() + QLatin1Char(' ') + QString::number(info.size()) +
                       QLatin1Char(' ') + QString::number(info.lastModified().toMSecsSinceEpoch()));
    }
    entries.sort();
    return entries;
}

} // namespace

void StartUpTest::createsTheFourFoldersInAnEmptyWorkingFolder() {
    DialogHarness harness;
    harness.create();
    for (const char *folder : {"_Exports", "_Help", "_Settings", "_Commands"}) {
        QVERIFY2(QFileInfo(harness.path(QString::fromLatin1(folder))).isDir(), folder);
    }
    QVERIFY(QFileInfo::exists(harness.path(QStringLiteral("_Settings/Settings.txt"))));
    QVERIFY(QFileInfo::exists(harness.path(QStringLiteral("_Commands/Commands.txt"))));
}

void StartUpTest::secondStartCreatesNothingNew() {
    DialogHarness harness;
    harness.create();
    harness.discard();
    const QStringList before = Snapshot(harness.folder.path());
    harness.create();
    QCOMPARE(Snapshot(harness.folder.path()), before);
}

void StartUpTest::plainFileOfAFolderNameCountsAsPresent() {
    DialogHarness harness;
    harness.writeFile(QStringLiteral("_Exports"), "not a folder");
    harness.create();
    QVERIFY(QFileInfo(harness.path(QStringLiteral("_Exports"))).isFile());
    QVERIFY(QFileInfo(harness.path(QStringLiteral("_Help"))).isDir());
}

void StartUpTest::firstStartShowsDefaultsInTheWindow() {
    DialogHarness harness;
    harness.platform.now = {2024, 3, 5, 15, 30, 7};
    harness.start();

    const auto *combo = harness.child<QComboBox>("actionCombo");
    QStringList items;
    for (int index = 0; index < combo->count(); ++index) {
        items.append(combo->itemText(index));
    }
    QCOMPARE(items, (QStringList{"Shutdown", "Hibernate", "Logoff", "Reboot",
                                 QString(30, QLatin1Char('-')), "Open Vantorel Directory"}));
    QCOMPARE(combo->currentIndex(), 0);

    const QStringList fields{"2024", "03", "05", "15", "30", "07"};
    const char *names[] = {"yearEdit", "monthEdit",  "dayEdit",
                           "hourEdit", "minuteEdit", "secondEdit"};
    for (int field = 0; field < 6; ++field) {
        QCOMPARE(harness.child<QLineEdit>(names[field])->text(), fields[field]);
    }
    QCOMPARE(harness.child<CColoredLabel>("remainingValueLabel")->labelText(), "00000");
    QCOMPARE(harness.dialog->windowTitle(), "Vantorel");
}

void StartUpTest::deferredSettingsMessageComesBeforeTheSuccessLine() {
    DialogHarness harness;
    harness.start();
    const QStringList texts = harness.infoTexts();
    QVERIFY(texts.size() >= 3);
    QVERIFY2(texts[0].startsWith("English: Attention, the settings-file could not be opened."),
             qPrintable(texts[0]));
    QVERIFY(texts[0].contains("\nDeutsch: Achtung, die Settings-Datei"));
    QVERIFY(texts[0].endsWith("war: 2 (No such file or directory)"));
    QCOMPARE(texts[1], "The settings-file was successfully opened and read.");
    QCOMPARE(texts[2], "The commands-file was successfully opened and read.");
    // The first tick does not repeat a message that was already shown.
    harness.ticks(1);
    QCOMPARE(harness.infoTexts().size(), texts.size());
}

void StartUpTest::firstExposureClearsOutdatedExports() {
    DialogHarness harness;
    harness.platform.now = {2024, 3, 1, 12, 0, 0};
    QDir(harness.folder.path()).mkdir(QStringLiteral("_Exports"));
    for (const char *name :
         {"2024-01-04_10.00.00 ExecutedActions.txt", "2023-12-31_10.00.00 ExecutedActions.txt",
          "2024-01-05_10.00.00 ExecutedActions.txt"}) {
        harness.writeFile(QStringLiteral("_Exports/") + QString::fromLatin1(name), "old");
    }
    harness.start();
    QCOMPARE(harness.lastInfoText(),
             "The following number of outdated export files was cleared: 2");
    QCOMPARE(QDir(harness.path(QStringLiteral("_Exports"))).entryList(QDir::Files),
             QStringList{"2024-01-05_10.00.00 ExecutedActions.txt"});
    // Only the first exposure clears.
    harness.dialog->hide();
    harness.dialog->show();
    QCOMPARE(
        harness.infoTexts().count("The following number of outdated export files was cleared: 2"),
        1);
}

VANTOREL_TEST_CLASS(StartUpTest)

#include "tst_StartUp.moc"
