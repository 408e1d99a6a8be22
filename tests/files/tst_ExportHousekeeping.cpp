// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileTestSupport.h"
#include "files/ExportHousekeeping.h"
#include "support/TestMain.h"

#include <QDate>
#include <QDir>
#include <QTest>

#include <QObject>
#include <QTemporaryDir>
#include <cerrno>
#include <memory>

// Checks which files the cleanup of an export folder removes, from the judgement of a single name
// up to deletion on disk. The name tests pass a fixed date as today, so no result hangs on the day
// the tests run. The folder tests put files into a temporary folder, run RemoveOutdatedExports on
// it and compare the count, the failures and what is left. Qt Test calls init() before each test
// function and each data row, so no test sees the files of another.
class TestExportHousekeeping : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void judgesNamesByTheirDate_data();
    void judgesNamesByTheirDate();
    void removesOnlyOutdatedTxtFiles();
    void failedRemovalIsReportedAndTheRestGoesOn();
    void missingFolderRemovesNothing();
    void linkedFolderRemovesNothing();
    void removalReportsTheErrorNumber();

private:
    // Ends in a slash, since the tests put file names straight behind it.
    QString m_exportFolder;
    // Putting a new object in here destroys the previous one, which deletes its folder with the
    // content.
    std::unique_ptr<QTemporaryDir> m_folder;
};

using namespace Qt::Literals::StringLiterals;

void TestExportHousekeeping::init() {
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_exportFolder = m_folder->path() + u"/"_s;
}

// The limit is pinned from both sides: 56 days old is kept, 57 days old is outdated.
void TestExportHousekeeping::judgesNamesByTheirDate_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QDate>("today");
    QTest::addColumn<bool>("outdated");

    const QDate march1(2024, 3, 1);
    // From 5 January to 1 March 2024 it is 26 + 29 + 1 = 56 days; a name dated one day earlier
    // makes 57.
    QTest::newRow("56 days kept") << "2024-01-05_12.00.00 ExecutedActions.txt" << march1 << false;
    QTest::newRow("57 days deleted") << "2024-01-04_12.00.00 ExecutedActions.txt" << march1 << true;
    // Up to 28 February the leap day does not count yet: 28 days of January and 28 of February
    // make 56.
    QTest::newRow("56 days before a leap day kept")
        << "2024-01-03_12.00.00 ExecutedActions.txt" << QDate(2024, 2, 28) << false;
    QTest::newRow("57 days before a leap day deleted")
        << "2024-01-02_12.00.00 ExecutedActions.txt" << QDate(2024, 2, 28) << true;
    // From 31 December to 5 March it is 31 + 28 + 5 = 64 days; from 8 January, in the next row, 23
    // + 28 + 5 = 56.
    QTest::newRow("across the year deleted")
        << "2022-12-31_12.00.00 ExecutedActions.txt" << QDate(2023, 3, 5) << true;
    QTest::newRow("across February kept")
        << "2023-01-08_12.00.00 ExecutedActions.txt" << QDate(2023, 3, 5) << false;
    QTest::newRow("export name") << "2024-01-04_15.30.01 ExecutedActions.txt" << march1 << true;
    QTest::newRow("future date") << "2030-01-01_12.00.00 ExecutedActions.txt" << march1 << false;
    QTest::newRow("today") << "2024-03-01_12.00.00 ExecutedActions.txt" << march1 << false;
    // The 31st of February 2024 is the 2nd of March; 57 days later is the 28th of April.
    QTest::newRow("day carried into the next month, 57 days")
        << "2024-02-31_12.00.00 ExecutedActions.txt" << QDate(2024, 4, 28) << true;
    QTest::newRow("day carried into the next month, 56 days")
        << "2024-02-31_12.00.00 ExecutedActions.txt" << QDate(2024, 4, 27) << false;
    // Read loosely, these dates would lie far more than 57 days back. A month outside 1 to 12 or a
    // day outside 1 to 31 keeps the file instead, while the 31st of a shorter month is carried
    // over as above.
    QTest::newRow("month 13") << "2023-13-01_12.00.00 ExecutedActions.txt" << march1 << false;
    QTest::newRow("month 0") << "2023-00-01_12.00.00 ExecutedActions.txt" << march1 << false;
    QTest::newRow("day 0") << "2023-02-00_12.00.00 ExecutedActions.txt" << march1 << false;
    QTest::newRow("day 32") << "2023-01-32_12.00.00 ExecutedActions.txt" << march1 << false;
    QTest::newRow("date part of 9 characters") << "2023-2-15_x.txt" << march1 << false;
    QTest::newRow("date part of 11 characters") << "2023-02-155_x.txt" << march1 << false;
    QTest::newRow("no underscore") << "2020-01-01 notes.txt" << march1 << false;
    // Both date parts have ten characters, but a dash sits one place too far right: at index 5
    // instead of 4 here, at 8 instead of 7 in the next row.
    QTest::newRow("first dash misplaced") << "20230-1-01_x.txt" << march1 << false;
    QTest::newRow("second dash misplaced") << "2023-011-1_x.txt" << march1 << false;
    QTest::newRow("no dash") << "2023/01/01_x.txt" << march1 << false;
    QTest::newRow("year 0 lies before every date")
        << "0000-01-01_12.00.00 ExecutedActions.txt" << march1 << true;
    // Only a date made of digits is judged; users' own files of a similar shape stay.
    QTest::newRow("year without digits") << "abcd-01-01_x.txt" << march1 << false;
    QTest::newRow("a user's list") << "todo-12-31_list.txt" << march1 << false;
    QTest::newRow("signed year") << "+100-01-01_x.txt" << march1 << false;
    QTest::newRow("blank before the month digit") << "2020- 1-01_x.txt" << march1 << false;
    QTest::newRow("letter in the day") << "2020-01-0a_x.txt" << march1 << false;
    // QChar::isDigit() is true for such characters too, yet the name has to stay.
    QTest::newRow("digits of another script")
        << u"\u0662\u0660\u0662\u0660-01-01_x.txt"_s << march1 << false;
    QTest::newRow("date alone") << "2020-01-01" << march1 << false;
    QTest::newRow("a numbered export")
        << "2024-01-04_15.30.01 ExecutedActions (2).txt" << march1 << true;
    // Dated files of the user's own, however old, are no exports.
    QTest::newRow("a user's dated draft") << "2019-05-05_thesis-draft.txt" << march1 << false;
    QTest::newRow("a user's dated invoice") << "2024-01-04_invoice.txt" << march1 << false;
    QTest::newRow("an export's name with more behind it")
        << "2024-01-04_15.30.01 ExecutedActions copy.txt" << march1 << false;
}

void TestExportHousekeeping::judgesNamesByTheirDate() {
    QFETCH(QString, name);
    QFETCH(QDate, today);
    QFETCH(bool, outdated);

    QCOMPARE(IsOutdatedExportName(name, today), outdated);
}

// Seven files and a folder go in, and a single file may go. The folder has an old date and ends in
// .txt, so its name alone must not lead to a removal.
void TestExportHousekeeping::removesOnlyOutdatedTxtFiles() {
#ifdef Q_OS_WIN
    // Names that differ only in case name one file there.
    const QString upperCaseName = u"2020-01-01_other.TXT"_s;
#else
    const QString upperCaseName = u"2020-01-01_notes.TXT"_s;
#endif
    const QString outdated = u"2020-01-01_12.00.00 ExecutedActions.txt"_s;
    for (const QString &name : {outdated, u"2020-01-01_notes.txt"_s, upperCaseName,
                                u"2024-02-20_12.00.00 ExecutedActions.txt"_s, u"notes.txt"_s,
                                u"todo-12-31_list.txt"_s, u"abcd-01-01_x.txt"_s}) {
        QVERIFY(WriteBytes(m_exportFolder + name, "x"));
    }
    QVERIFY(QDir().mkdir(m_exportFolder + u"2020-01-02_folder.txt"_s));
    const ExportRemoval removal = RemoveOutdatedExports(m_exportFolder, QDate(2024, 3, 1));

    QCOMPARE(removal.removed, 1);

    QStringList kept{upperCaseName,           "2020-01-01_notes.txt",
                     "2020-01-02_folder.txt", "2024-02-20_12.00.00 ExecutedActions.txt",
                     "abcd-01-01_x.txt",      "notes.txt",
                     "todo-12-31_list.txt"};
    // The upper-case name takes a different place on each platform: _notes.TXT sorts before
    // _notes.txt, _other.TXT behind it.
    kept.sort();
    QCOMPARE(FolderEntries(m_exportFolder, QDir::Files | QDir::Dirs), kept);
    QVERIFY(removal.failures.isEmpty());
}

void TestExportHousekeeping::failedRemovalIsReportedAndTheRestGoesOn() {
    const QStringList outdated{"2020-01-01_12.00.00 ExecutedActions.txt",
                               "2020-01-02_12.00.00 ExecutedActions.txt",
                               "2020-01-03_12.00.00 ExecutedActions.txt"};
    for (const QString &name : outdated) {
        QVERIFY(WriteBytes(m_exportFolder + name, "x"));
    }
    // The middle file fails: a run that stopped at the first error would leave the third one
    // unasked.
    const QString busy = outdated.at(1);
    QStringList asked;
    // Plays a file in use by answering EBUSY without touching the disk; other paths are really
    // removed. It is given a whole path, so the name is compared with its end.
    const FileRemover remover = [&](const QString &path) {
        asked.append(path);
        return path.endsWith(busy) ? EBUSY : RemoveFileReportingErrno(path);
    };
    const ExportRemoval removal = RemoveOutdatedExports(m_exportFolder, QDate(2024, 3, 1), remover);

    QCOMPARE(removal.removed, 2);
    QCOMPARE(asked.size(), 3);
    QCOMPARE(FolderEntries(m_exportFolder, QDir::Files | QDir::Dirs), QStringList{busy});
    // The finding holds the bare name and the remover's own error number. The outer parentheses
    // keep the commas inside the braces from splitting the macro's arguments.
    QCOMPARE(removal.failures, (QList<FileFinding>{{Msg::CouldNotDelete, {busy}, EBUSY}}));
}

// A folder that does not exist means nothing to do, not a failure.
void TestExportHousekeeping::missingFolderRemovesNothing() {
    const ExportRemoval removal =
        RemoveOutdatedExports(m_exportFolder + u"missing/"_s, QDate(2024, 3, 1));

    QCOMPARE(removal.removed, 0);
    QVERIFY(removal.failures.isEmpty());
}

// _Exports linked into another folder of the user's, whose dated files are no exports of the
// program's.
void TestExportHousekeeping::linkedFolderRemovesNothing() {
#ifdef Q_OS_WIN
    QSKIP("Windows links are shortcut files, not ways into a folder");
#else
    const QString elsewhere = m_exportFolder + u"Documents"_s;
    QVERIFY(QDir().mkdir(elsewhere));
    const QString name = u"2020-01-01_12.00.00 ExecutedActions.txt"_s;
    QVERIFY(WriteBytes(elsewhere + u'/' + name, "the user's"));
    QVERIFY(QFile::link(elsewhere, m_exportFolder + u"_Exports"_s));
    // The name is that of an outdated export, so it is the link that has to save the file. POSIX
    // follows a link when the path ends in a slash, so looking at the path as given would show a
    // plain folder.
    QCOMPARE(RemoveOutdatedExports(m_exportFolder + u"_Exports/"_s, QDate(2024, 3, 1)).removed, 0);
    QCOMPARE(FolderEntries(elsewhere), QStringList{name});
#endif
}

void TestExportHousekeeping::removalReportsTheErrorNumber() {
    const QString file = m_exportFolder + u"2020-01-01_a.txt"_s;
    const QString folder = m_exportFolder + u"2020-01-02_b.txt"_s;
    QVERIFY(WriteBytes(file, "x"));
    QVERIFY(QDir().mkdir(folder));

    // The result is an error number with 0 for success, so a second call on the same path has to
    // give ENOENT.
    QCOMPARE(RemoveFileReportingErrno(file), 0);
    QVERIFY(!QFileInfo::exists(file));
    QCOMPARE(RemoveFileReportingErrno(file), ENOENT);
    // The folder is empty, and remove() of the C library would delete it on POSIX systems; here it
    // has to be refused and stay.
    QCOMPARE(RemoveFileReportingErrno(folder), FolderAsFileError);
    QVERIFY(QFileInfo(folder).isDir());
}

VANTOREL_TEST_CLASS(TestExportHousekeeping)

#include "tst_ExportHousekeeping.moc"
