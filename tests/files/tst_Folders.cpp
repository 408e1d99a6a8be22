// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileTestSupport.h"
#include "files/ErrorTexts.h"
#include "files/Folders.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFileInfo>
#include <QTest>

#include <QObject>
#include <QTemporaryDir>
#include <cerrno>
#include <memory>

// Checks that a folder is created or found usable, that the right error number comes back when it
// is not, and that the message for unusable folders is complete. init() makes a new temporary
// folder for each run, and pathOf() places names inside it. The table test first puts something at
// the wanted path, then calls PrepareFolder() and looks at what is on disk. The message test needs
// no files at all.
class TestFolders : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void preparesFoldersAndTellsWhyNot_data();
    void preparesFoldersAndTellsWhyNot();
    void readOnlyParentKeepsTheFolderFromBeingCreated();
    void boxNamesEveryFolderInBothLanguages();

private:
    QString pathOf(const QString &name) const;

    std::unique_ptr<QTemporaryDir> m_temporary;
};

using namespace Qt::Literals::StringLiterals;

namespace {

// What stands at the wanted path before the call. InsidePlainFile means that a parent of the path
// is a file.
enum class Place { Nothing, Folder, PlainFile, LinkToFolder, DanglingLink, InsidePlainFile };

} // namespace

void TestFolders::init() {
    m_temporary = std::make_unique<QTemporaryDir>();
    QVERIFY(m_temporary->isValid());
}

// Only joins the path; nothing is created by it.
QString TestFolders::pathOf(const QString &name) const {
    return m_temporary->filePath(name);
}

void TestFolders::preparesFoldersAndTellsWhyNot_data() {
    QTest::addColumn<Place>("place");
    QTest::addColumn<int>("error");

    QTest::newRow("created") << Place::Nothing << 0;
    QTest::newRow("already there") << Place::Folder << 0;
    QTest::newRow("link to a folder") << Place::LinkToFolder << 0;
    QTest::newRow("plain file of the name") << Place::PlainFile << ENOTDIR;
    // The name is taken by the link, but its target is missing, so the error is ENOENT and not
    // success.
    QTest::newRow("link that leads nowhere") << Place::DanglingLink << ENOENT;
    QTest::newRow("below a plain file") << Place::InsidePlainFile << PathThroughFileError;
}

void TestFolders::preparesFoldersAndTellsWhyNot() {
    QFETCH(Place, place);
    QFETCH(int, error);
#ifdef Q_OS_WIN
    if (place == Place::LinkToFolder || place == Place::DanglingLink) {
        QSKIP(WindowsLinksAreShortcuts);
    }
#endif
    QString folder = pathOf(u"_Settings"_s);
    switch (place) {
    case Place::Nothing:
        break;
    case Place::Folder:
        QVERIFY(QDir().mkdir(folder));
        break;
    case Place::PlainFile:
        QVERIFY(WriteBytes(folder, "kept"));
        break;
    case Place::LinkToFolder:
        QVERIFY(QDir().mkdir(pathOf(u"elsewhere"_s)));
        QVERIFY(QFile::link(pathOf(u"elsewhere"_s), folder));
        break;
    case Place::DanglingLink:
        QVERIFY(QFile::link(pathOf(u"nowhere"_s), folder));
        break;
    case Place::InsidePlainFile:
        QVERIFY(WriteBytes(folder, "kept"));
        // The plain file stays at _Settings, and the path asked for now leads through it.
        folder += u"/inner"_s;
        break;
    }

    QCOMPARE(PrepareFolder(folder + u'/'), error);
    // isDir() follows links, so a link to a folder counts as a folder here and a dangling one does
    // not.
    QCOMPARE(QFileInfo(folder).isDir(), error == 0);
    // Nothing of another kind is replaced, and no link is followed to create a folder.
    QVERIFY(!QFileInfo::exists(pathOf(u"nowhere"_s)));
    if (place == Place::PlainFile || place == Place::InsidePlainFile) {
        QCOMPARE(ReadWholeFile(pathOf(u"_Settings"_s)), QByteArray("kept"));
    }
}

void TestFolders::readOnlyParentKeepsTheFolderFromBeingCreated() {
    // A null result means that permission bits do take effect. Otherwise the calls below would
    // succeed and the test would prove nothing, so it is skipped.
    if (const char *reason = WhyPermissionBitsStopNothing()) {
        QSKIP(reason);
    }
    const QString parent = pathOf(u"locked"_s);
    QVERIFY(QDir().mkdir(parent));
    QVERIFY(QDir().mkdir(parent + u"/present"_s));
    // Without the write bit no entry can be added to the parent. The execute bit stays, so that
    // paths below it can still be reached. This has to come after "present" has been made.
    QVERIFY(QFile::setPermissions(parent, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    QVERIFY(QFile::setPermissions(parent + u"/present"_s,
                                  QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    // The results are stored and compared only after the permissions are restored. A failed
    // QCOMPARE leaves the function at once, and the temporary folder could then not be deleted.
    const int missing = PrepareFolder(parent + u"/missing/"_s);
    const int present = PrepareFolder(parent + u"/present/"_s);
    const auto all = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    QVERIFY(QFile::setPermissions(parent + u"/present"_s, all));
    QVERIFY(QFile::setPermissions(parent, all));

    QCOMPARE(missing, EACCES);
    // An existing folder is not enough: one that cannot be written to is reported like one that
    // cannot be created.
    QCOMPARE(present, EACCES);
}

void TestFolders::boxNamesEveryFolderInBothLanguages() {
    const QList<FolderFailure> failures{{u"/w/_Exports/"_s, EACCES}, {u"/w/_Settings/"_s, ENOTDIR}};

    const QString text = UnusableFoldersText(failures);

    // Builds the expected lines for one language. The folders are named without their trailing
    // slash, so "/w/_Exports/" appears as "/w/_Exports".
    const auto sentences = [](Language language) {
        const QString entry = TextTables::message(Msg::FolderUnusable, language);
        return entry.arg(u"/w/_Exports"_s, ErrorNumberText(EACCES)) + u'\n' +
               entry.arg(u"/w/_Settings"_s, ErrorNumberText(ENOTDIR));
    };
    QCOMPARE(text, u"English: \n"_s + sentences(Language::English) + u"\n\nDeutsch: \n"_s +
                       sentences(Language::German));
    // The comparison above takes its sentences from the same tables as the code under test, so
    // these two checks pin down the actual wording.
    QVERIFY(text.contains(u"/w/_Settings cannot be created or written"_s));
    QVERIFY(text.contains(u"20 (Not a directory)"_s));
}

VANTOREL_TEST_CLASS(TestFolders)

#include "tst_Folders.moc"
