// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/SessionHarness.h"
#include "support/SystemForms.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QPoint>
#include <QTest>

// Checks the export files a session writes when an action runs and when it closes, and the
// clearing of old ones at the start. The tests prepare the export folder, move the session on with
// the fake clock and then read the folder back. The file name comes from the clock to the second,
// so two exports without a tick between them compete for one name. What could not be written stays
// in the session's record and goes into a later file. The clearing tests build the harness
// unstarted, because their files and date must be in place before start().
class TestExports : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void takenNameGetsTheNextVariant();
    void ownExportOfTheSameSecondGivesWay();
    void unwritableExportKeepsTheRecordForTheNextFile();
    void unwritableExportIsReportedInTheCurrentLanguage_data();
    void unwritableExportIsReportedInTheCurrentLanguage();
    void outdatedExportsAreClearedAtTheFirstShowing();
    void housekeepingKeepsUsersOwnFiles();
};

using namespace Qt::Literals::StringLiterals;

namespace {

// The fake clock reads 2023-09-27 09:10:03.
const QString ExportName = u"2023-09-27_09.10.03 ExecutedActions.txt"_s;

} // namespace

// A file that holds the export's name, put there by someone else or left from another run,
// stays as it was; the export takes the next free variant of the name.
void TestExports::takenNameGetsTheNextVariant() {
    // Both occupied names are laid down before closing. The clock stands still, so the export
    // wants exactly the first of them.
    SessionHarness harness;
    const QString exports = harness.folder.filePath(u"_Exports/"_s);
    QFile taken(exports + ExportName);
    QVERIFY(taken.open(QIODevice::WriteOnly));
    taken.write("someone's");
    taken.close();
    // An empty file still occupies its name. Variants are counted from 2, so with the plain name
    // and (2) taken the record goes to (3).
    QFile second(exports + u"2023-09-27_09.10.03 ExecutedActions (2).txt"_s);
    QVERIFY(second.open(QIODevice::WriteOnly));
    second.close();

    harness.session->closingSteps(QPoint());

    QCOMPARE(ReadWholeFile(exports + ExportName), QByteArray("someone's"));
    QCOMPARE(ReadWholeFile(second.fileName()), QByteArray());
    const QString written = exports + u"2023-09-27_09.10.03 ExecutedActions (3).txt"_s;
    QVERIFY(WrittenText(ReadWholeFile(written))
                .endsWith(u": Manual termination of the Vantorel application.\n"_s));
}

// The action's export and the closing one in the same second: one file, the fuller record.
void TestExports::ownExportOfTheSameSecondGivesWay() {
    SessionHarness harness;
    harness.armInSeconds(1);
    // The action writes its export at 09:10:04, and closing follows without another tick, so both
    // exports ask for the same name.
    harness.runSeconds(1);
    QCOMPARE(harness.platform.commands.size(), 1);
    const QStringList afterTheAction = FolderEntries(harness.folder.filePath(u"_Exports"_s));
    QCOMPARE(afterTheAction.size(), 1);

    harness.session->closingSteps(QPoint());

    // An unchanged listing shows that no (2) variant was made: unlike a stranger's file, the
    // session's own export is replaced.
    QCOMPARE(FolderEntries(harness.folder.filePath(u"_Exports"_s)), afterTheAction);
    QVERIFY(
        WrittenText(ReadWholeFile(harness.folder.filePath(u"_Exports/"_s + afterTheAction.first())))
            .endsWith(u": Manual termination of the Vantorel application.\n"_s));
}

// A failed export must neither stop the action nor lose its lines. The folder is blocked while the
// action runs and restored before closing, whose file then has to tell both events.
void TestExports::unwritableExportKeepsTheRecordForTheNextFile() {
    SessionHarness harness;
    // A plain file where the export folder should be.
    QVERIFY(QDir(harness.path(u"_Exports"_s)).removeRecursively());
    harness.writeFile(u"_Exports"_s, "");
    harness.armInSeconds(1);
    harness.runSeconds(1);
    // The command has started although its export could not be written.
    QCOMPARE(harness.platform.commands.size(), 1);

    // The blocking file has to go before mkdir can use its name.
    QVERIFY(QFile::remove(harness.path(u"_Exports"_s)));
    QVERIFY(QDir(harness.workingFolder).mkdir(u"_Exports"_s));
    QVERIFY(harness.close());
    const QMap<QString, QString> files = harness.exportFiles();
    // One file holds everything: the failed attempt is not made up for by a file of its own.
    QCOMPARE(files.size(), 1);
    QVERIFY(files.first().contains("Executed Action: "_L1 + ShutdownCommandLine + u'\n'));
    QVERIFY(files.first().contains("Manual termination"));
}

void TestExports::unwritableExportIsReportedInTheCurrentLanguage_data() {
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("reason");

    // The sentences follow the window's language, while the system's own error text in the
    // brackets is the same in both rows.
    QTest::newRow("English") << false << u"Attention, the following file could not be written: "_s
                             << u". The published error code was: 20 (Not a directory)."_s;
    QTest::newRow("German") << true
                            << u"Achtung, die folgende Datei konnte nicht geschrieben werden: "_s
                            << u". Der ausgegebene Fehlercode war: 20 (Not a directory)."_s;
}

void TestExports::unwritableExportIsReportedInTheCurrentLanguage() {
    QFETCH(bool, german);
    QFETCH(QString, failure);
    QFETCH(QString, reason);
#ifdef Q_OS_WIN
    // The expected lines contain an error number, so the test cannot hold where a failed write
    // gives none.
    QSKIP(WindowsWritesGiveNoErrorNumber);
#endif
    SessionHarness harness;
    // The session starts in English, so one toggle brings German.
    if (german) {
        harness.session->toggleLanguage();
    }
    // A plain file where the export folder should be.
    QVERIFY(QDir(harness.path(u"_Exports"_s)).removeRecursively());
    harness.writeFile(u"_Exports"_s, "");
    harness.armInSeconds(1);
    harness.runSeconds(1);

    // The clock starts at 09:10:03 and one second passes before the action, hence 09.10.04 in the
    // path that is reported.
    QCOMPARE(harness.platform.commands, QStringList{ShutdownCommandLine});
    QCOMPARE(harness.lastInfoLine(),
             failure + harness.path(u"_Exports/2023-09-27_09.10.04 ExecutedActions.txt"_s) +
                 reason);
    // The record waits in memory for the next export file.
    QVERIFY(harness.session->record().text().endsWith(u": "_s + ShutdownCommandLine + u'\n'));
}

// The window's first showing clears the export files older than 56 days, by the date in their
// names.
void TestExports::outdatedExportsAreClearedAtTheFirstShowing() {
    SessionHarness harness{SessionHarness::NotStarted{}};
    harness.platform.now = {2024, 3, 1, 12, 0, 0};
    // The limit itself is still kept: from 2024-01-05 to 2024-03-01 there are 26 + 29 + 1 = 56
    // days, so that file stays. The one from 2024-01-04 is 57 days old and goes, as does the one
    // from December.
    for (const QString &name : {u"2024-01-04_10.00.00 ExecutedActions.txt"_s,
                                u"2023-12-31_10.00.00 ExecutedActions.txt"_s,
                                u"2024-01-05_10.00.00 ExecutedActions.txt"_s}) {
        harness.writeFile(u"_Exports/"_s + name, "old");
    }
    harness.start();
    QCOMPARE(harness.lastInfoLine(),
             "The following number of outdated export files was cleared: 2");
    QCOMPARE(FolderEntries(harness.path(u"_Exports"_s)),
             QStringList{"2024-01-05_10.00.00 ExecutedActions.txt"});
}

// Clearing must not take a file for an export because its name merely resembles one.
void TestExports::housekeepingKeepsUsersOwnFiles() {
    SessionHarness harness{SessionHarness::NotStarted{}};
    harness.platform.now = {2024, 3, 1, 12, 0, 0};
    for (const QString &folder : {u"_Exports"_s, u"_Settings"_s, u"_Commands"_s}) {
        QVERIFY(QDir(harness.workingFolder).mkdir(folder));
    }
    // The first two names have dashes and an underscore where a dated name has them, but letters
    // in place of the year. The third is a real export name and outdated, so the count is 1.
    for (const QString &name : {u"todo-12-31_list.txt"_s, u"abcd-01-01_x.txt"_s,
                                u"2023-12-31_10.00.00 ExecutedActions.txt"_s}) {
        harness.writeFile(u"_Exports/"_s + name, "mine");
    }

    harness.start();

    QCOMPARE(harness.lastInfoLine(),
             "The following number of outdated export files was cleared: 1");
    // The listing comes back sorted by name, not in the order of writing.
    QCOMPARE(FolderEntries(harness.path(u"_Exports"_s)),
             (QStringList{"abcd-01-01_x.txt", "todo-12-31_list.txt"}));
}

VANTOREL_TEST_CLASS(TestExports)

#include "tst_Exports.moc"
