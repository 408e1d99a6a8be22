// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileTestSupport.h"
#include "files/SaveLeftovers.h"
#include "support/TestMain.h"

#include <QDir>
#include <QObject>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// Checks which file names count as what an interrupted save leaves behind, and that cleaning a
// folder removes just those. A name counts when a predicate passed in accepts the part before the
// ending, and the ending is a dot and six ASCII letters whose capitals do not look like an
// ordinary word. The name tests only compare strings, while the removal test works on real entries
// in a temporary folder that init() makes anew before each run.
class TestSaveLeftovers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void recognisesLeftoversOfOwnFilesOnly_data();
    void recognisesLeftoversOfOwnFilesOnly();
    void removesOnlyPlainLeftoverFiles();
    void recognisesExportFileNames_data();
    void recognisesExportFileNames();

private:
    // Ends with a slash, so tests append a bare file name to it.
    QString m_folder;
    // Owns the folder on disk; replacing it removes the previous folder with its contents.
    std::unique_ptr<QTemporaryDir> m_temporary;
};

using namespace Qt::Literals::StringLiterals;

namespace {

bool IsSettingsFileName(QStringView name) {
    return name == u"Settings.txt";
}

} // namespace

void TestSaveLeftovers::init() {
    m_temporary = std::make_unique<QTemporaryDir>();
    QVERIFY(m_temporary->isValid());
    m_folder = m_temporary->path() + u'/';
}

void TestSaveLeftovers::recognisesLeftoversOfOwnFilesOnly_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("leftover");

    QTest::newRow("interrupted save") << "Settings.txt.xpoJlM" << true;
    QTest::newRow("upper case first") << "Settings.txt.QbcdEf" << true;
    QTest::newRow("the file itself") << "Settings.txt" << false;
    // Six letters after the dot are not enough: all small, all capital, or one capital in front is
    // what a user may type, while QbcdEf has a second capital further in and counts.
    QTest::newRow("a user's backup") << "Settings.txt.backup" << false;
    QTest::newRow("a user's backup in capitals") << "Settings.txt.BACKUP" << false;
    QTest::newRow("a user's capitalised word") << "Settings.txt.Backup" << false;
    QTest::newRow("three letters") << "Settings.txt.bak" << false;
    QTest::newRow("seven letters") << "Settings.txt.xpoJlMq" << false;
    QTest::newRow("a digit") << "Settings.txt.xp0JlM" << false;
    // Six characters again, but U+00C4 is a letter outside ASCII, so a Unicode letter check would
    // accept it.
    QTest::newRow("letters beyond ASCII") << u"Settings.txt.xpo\u00C4lM"_s << false;
    QTest::newRow("no dot") << "Settings.txtxxpoJlM" << false;
    QTest::newRow("another file's leftover") << "Other.txt.xpoJlM" << false;
    // Without its last seven characters the name is Settings.txt.xpoJlM, which the predicate
    // refuses, so endings are not peeled off repeatedly.
    QTest::newRow("leftover of a leftover") << "Settings.txt.xpoJlM.abCdeF" << false;
    QTest::newRow("dot and letters alone") << ".xpoJlM" << false;
}

void TestSaveLeftovers::recognisesLeftoversOfOwnFilesOnly() {
    QFETCH(QString, name);
    QFETCH(bool, leftover);

    QCOMPARE(IsSaveLeftoverName(name, IsSettingsFileName), leftover);
}

void TestSaveLeftovers::removesOnlyPlainLeftoverFiles() {
    for (const char *name : {"Settings.txt", "Settings.txt.xpoJlM", "Settings.txt.AbCdEf",
                             "Settings.txt.backup", "Other.txt.xpoJlM", "target.txt"}) {
        QVERIFY(WriteBytes(m_folder + QLatin1StringView(name), "x"));
    }
    // The names of this folder and of the link below fit the leftover pattern; they must stay
    // because they are no plain files.
    QVERIFY(QDir().mkdir(m_folder + u"Settings.txt.FoLder"_s));
    // Capitals sort before small letters here, and the order matters because QCOMPARE compares
    // lists entry by entry.
    QStringList kept{"Other.txt.xpoJlM",    "Settings.txt",        "Settings.txt.FoLder",
                     "Settings.txt.LiNked", "Settings.txt.backup", "target.txt"};
#ifdef Q_OS_WIN
    // A link there would be a shortcut file, a plain file of its own.
    kept.removeOne("Settings.txt.LiNked");
#else
    QVERIFY(QFile::link(m_folder + u"target.txt"_s, m_folder + u"Settings.txt.LiNked"_s));
#endif

    RemoveSaveLeftovers(m_folder, IsSettingsFileName);

    QCOMPARE(FolderEntries(m_folder, QDir::AllEntries | QDir::Hidden | QDir::System), kept);
    QCOMPARE(ReadWholeFile(m_folder + u"target.txt"_s), QByteArray("x"));
}

void TestSaveLeftovers::recognisesExportFileNames_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("isExport");

    QTest::newRow("export file") << "2024-03-05_15.30.01 ExecutedActions.txt" << true;
    QTest::newRow("other text after the time") << "2024-03-05_15.30.01 notes.txt" << false;
    QTest::newRow("letters in the date") << "abcd-03-05_15.30.01 ExecutedActions.txt" << false;
    QTest::newRow("colons in the time") << "2024-03-05_15:30:01 ExecutedActions.txt" << false;
    QTest::newRow("something behind") << "2024-03-05_15.30.01 ExecutedActions.txt.bak" << false;
    QTest::newRow("something before") << "x2024-03-05_15.30.01 ExecutedActions.txt" << false;
}

void TestSaveLeftovers::recognisesExportFileNames() {
    QFETCH(QString, name);
    QFETCH(bool, isExport);

    QCOMPARE(IsExportFileName(name), isExport);
    // With a leftover ending added, the name counts exactly when the export rule accepts the part
    // before it, so one expected value serves both checks.
    QCOMPARE(IsSaveLeftoverName(name + u".xpoJlM"_s, IsExportFileName), isExport);
}

VANTOREL_TEST_CLASS(TestSaveLeftovers)

#include "tst_SaveLeftovers.moc"
