// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileTestSupport.h"
#include "files/TextFile.h"
#include "support/TestMain.h"

#include <QDir>
#include <QTest>

#include <cerrno>
#ifndef Q_OS_WIN
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <QObject>
#include <QTemporaryDir>
#include <memory>

// Checks reading text into lines, saving text, creating new files and listing a folder, using real
// files in a temporary folder. Qt Test calls init() before each test function and again before
// each data row, so no row sees files left by an earlier one. A slot ending in _data fills the
// table from which the slot of the same name fetches its inputs and expected results. Reads are
// expected to return a line count or a negated error number, while writes return 0 or the error
// number itself.
class TestTextFile : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void readsLinesOfEveryEncoding_data();
    void readsLinesOfEveryEncoding();
    void readAppendsToTheList();
    void failedReadGivesMinusErrorNumber_data();
    void failedReadGivesMinusErrorNumber();
    void unreadableFileGivesAccessDenied();
    void readsLongLinesWhole();
    void writesUtf8WithLineFeeds_data();
    void writesUtf8WithLineFeeds();
    void writeReplacesLongerFile();
    void failedWriteKeepsWhatWasThere_data();
    void failedWriteKeepsWhatWasThere();
    void writeFailingMidwayKeepsTheOldFile();
    void writeIntoReadOnlyFolderGivesAccessDenied();
    void saveReplacesALinkAndNeverFollowsIt_data();
    void saveReplacesALinkAndNeverFollowsIt();
    void newFileIsNeverWrittenOverNorThrough_data();
    void newFileIsNeverWrittenOverNorThrough();
    void listsFilesBySuffix_data();
    void listsFilesBySuffix();
    void listingMissingFolderGivesNothing();

private:
    QString pathOf(const QString &name) const;

    // Held by pointer so that init() can assign a new folder; destroying the old QTemporaryDir
    // removes that folder and its contents.
    std::unique_ptr<QTemporaryDir> m_folder;
};

using namespace Qt::Literals::StringLiterals;

namespace {

// The value only selects what failedReadGivesMinusErrorNumber() builds at the path before reading.
// Of these, Content alone uses the row's bytes; the other rows pass an empty array.
enum class TextFileSetup {
    Content,
    Missing,
    Folder,
    PathThroughPlainFile,
    Pipe,
    Device,
    Oversized,
    Link
};
// What is at the place of the written file's folder, or of the file itself.
enum class WritePlace { Nothing, Folder, PlainFile };

#ifndef Q_OS_WIN
// Lowers the largest file size this process may write, and restores it when it goes.
class FileSizeLimit {
public:
    // The limit holds for the whole process, so keep the object's scope as small as possible. The
    // signal is set to be ignored before the limit drops, which leaves no moment where a write
    // could end the process.
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        // Past the limit a write fails with EFBIG instead of ending the process.
        m_savedHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit lowered = m_saved;
        // Only the soft limit is lowered. The hard limit stays as it was, because an unprivileged
        // process could not raise it again and the destructor would fail to restore it.
        lowered.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    // Undoes the constructor's steps in reverse: the limit goes up first, so the old signal
    // handler is never active while the low limit still applies.
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedHandler);
    }
    // A copy would restore the saved limit a second time, possibly while another object still
    // relies on its own.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    rlimit m_saved{};
    void (*m_savedHandler)(int) = nullptr;
};
#endif

// A QString built from a plain char literal stops at the first NUL, so expected text that contains
// one has to be joined around an explicit QChar(0).
QString WithNul(const QString &before, const QString &after) {
    return before + QChar(0) + after;
}

} // namespace

void TestTextFile::init() {
    m_folder = std::make_unique<QTemporaryDir>();
    // When a check fails in init(), Qt Test does not run the test function for that row, so the
    // tests can rely on the folder being there.
    QVERIFY(m_folder->isValid());
}

// Only joins the name to the folder's path. Nothing is created or checked, which is why names of
// absent files and folders can be passed too.
QString TestTextFile::pathOf(const QString &name) const {
    return m_folder->filePath(name);
}

void TestTextFile::readsLinesOfEveryEncoding_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("empty file") << QByteArray() << QStringList();
    // The bytes are a, CR LF, CR LF, b. The second line end directly follows the first, which
    // gives the empty line in the middle.
    QTest::newRow("CR LF ends lines")
        << QByteArray::fromHex("61 0D 0A 0D 0A 62") << QStringList{"a", "", "b"};
    // A line end closes a line and does not open another: a CR LF gives one line, not two. By the
    // same rule a single LF gives one empty line, while a file without bytes gives none.
    QTest::newRow("final line end opens no line")
        << QByteArray::fromHex("61 0D 0A") << QStringList{"a"};
    QTest::newRow("LF ends lines") << QByteArray::fromHex("61 0A 62 0A") << QStringList{"a", "b"};
    QTest::newRow("a line end alone is one empty line")
        << QByteArray::fromHex("0A") << QStringList{""};
    QTest::newRow("lone CR stays in the line")
        << QByteArray::fromHex("61 0D 62") << QStringList{"a\rb"};
    QTest::newRow("lone CR at the very end stays")
        << QByteArray::fromHex("61 0D") << QStringList{"a\r"};
    QTest::newRow("lone CR as the last line")
        << QByteArray::fromHex("61 0A 0D") << QStringList{"a", "\r"};
    QTest::newRow("UTF-16 lone CR at the very end")
        << QByteArray::fromHex("FF FE 61 00 0D 00") << QStringList{"a\r"};
    // Only the CR directly before the LF belongs to the line end. Of the two CRs here the first
    // stays in the text, so the first line is a followed by CR.
    QTest::newRow("CR before CR LF stays")
        << QByteArray::fromHex("61 0D 0D 0A 62") << QStringList{"a\r", "b"};
    QTest::newRow("UTF-8 with mark")
        << QByteArray::fromHex("EF BB BF C3 A4") << QStringList{u"\u00E4"_s};
    QTest::newRow("valid UTF-8 without mark")
        << QByteArray::fromHex("C3 A4") << QStringList{u"\u00E4"_s};
    // E4 would have to be followed by continuation bytes in UTF-8, but LF comes next. The file is
    // therefore read with each byte as the character of the same number, E4 becoming U+00E4.
    QTest::newRow("one byte per character when not UTF-8")
        << QByteArray::fromHex("E4 0A 61") << QStringList{u"\u00E4"_s, "a"};
    // The encoding is decided for the file as a whole. C3 A4 alone would be one UTF-8 character,
    // but the invalid E4 on the second line turns the first line into two characters, U+00C3 and
    // U+00A4.
    QTest::newRow("one stray byte makes the whole file single-byte")
        << QByteArray::fromHex("C3 A4 0A E4") << QStringList{u"\u00C3\u00A4"_s, u"\u00E4"_s};
    // These three bytes would spell U+D800, half of a surrogate pair, which UTF-8 does not allow.
    // The single-byte reading applies and gives three characters.
    QTest::newRow("surrogate in UTF-8 form is no UTF-8")
        << QByteArray::fromHex("ED A0 80") << QStringList{u"\u00ED\u00A0\u0080"_s};
    // The mark settles the encoding, so a broken sequence no longer switches to single bytes. The
    // cut-off C3 becomes the replacement character U+FFFD instead.
    QTest::newRow("UTF-8 cut off inside a character")
        << QByteArray::fromHex("EF BB BF 61 C3") << QStringList{u"a\uFFFD"_s};
    QTest::newRow("a second mark is text")
        << QByteArray::fromHex("EF BB BF EF BB BF 61") << QStringList{u"\uFEFFa"_s};
    QTest::newRow("UTF-16 little-endian")
        << QByteArray::fromHex("FF FE 61 00 0D 00 0A 00 62 00") << QStringList{"a", "b"};
    QTest::newRow("UTF-16 lone CR")
        << QByteArray::fromHex("FF FE 61 00 0D 00 62 00") << QStringList{"a\rb"};
    // Units are little-endian: AC 20 is U+20AC. 3D D8 and 00 DE are the surrogates D83D and DE00,
    // which together make the one character U+1F600.
    QTest::newRow("UTF-16 beyond Latin-1")
        << QByteArray::fromHex("FF FE AC 20 3D D8 00 DE") << QStringList{u"\u20AC\U0001F600"_s};
    QTest::newRow("UTF-16 with an odd last byte")
        << QByteArray::fromHex("FF FE 61 00 62") << QStringList{u"a\uFFFD"_s};
    QTest::newRow("UTF-16 mark alone") << QByteArray::fromHex("FF FE") << QStringList();
    QTest::newRow("Ctrl+Z ends the text") << QByteArray::fromHex("61 1A 62") << QStringList{"a"};
    // The text ends before the 1A, leaving a and LF. That is one closed line, and the LF and b
    // behind the 1A add nothing.
    QTest::newRow("Ctrl+Z after a line end")
        << QByteArray::fromHex("61 0A 1A 0A 62") << QStringList{"a"};
    // The same E4 that forces single-byte reading in a row above has no effect here, since it
    // stands behind the end of the text. C3 A4 is still read as one character.
    QTest::newRow("bytes behind Ctrl+Z do not decide the encoding")
        << QByteArray::fromHex("C3 A4 1A E4") << QStringList{u"\u00E4"_s};
    QTest::newRow("UTF-16 Ctrl+Z ends the text")
        << QByteArray::fromHex("FF FE 61 00 1A 00 62 00") << QStringList{"a"};
    // In UTF-16 the end of the text is a whole unit 001A. Here 1A is only the low byte of U+011A,
    // so a search by single bytes would cut the text wrongly.
    QTest::newRow("UTF-16 byte 1A inside a character")
        << QByteArray::fromHex("FF FE 1A 01") << QStringList{u"\u011A"_s};
    QTest::newRow("NUL is a character")
        << QByteArray::fromHex("61 00 62") << QStringList{WithNul("a", "b")};
    // FF is not valid UTF-8, so each byte becomes one character. The LF still splits the content,
    // giving NUL, U+00FF, U+0080 on the first line and a single NUL on the second.
    QTest::newRow("binary") << QByteArray::fromHex("00 FF 80 0A 00")
                            << QStringList{WithNul("", u"\u00FF\u0080"_s), WithNul("", "")};
}

void TestTextFile::readsLinesOfEveryEncoding() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    const QString path = pathOf("lines.txt");
    QVERIFY(WriteBytes(path, bytes));

    QStringList read;
    QCOMPARE(ReadTextLines(path, read), lines.size());
    QCOMPARE(read, lines);
}

void TestTextFile::readAppendsToTheList() {
    const QString path = pathOf("lines.txt");
    QVERIFY(WriteBytes(path, "a\nb"));
    QStringList lines{"kept"};

    // The result counts the lines added by this call, 2, and not the length of the list, which is
    // 3 afterwards.
    QCOMPARE(ReadTextLines(path, lines), 2);
    QCOMPARE(lines, (QStringList{"kept", "a", "b"}));
}

// Negation keeps errors apart from line counts, which are 0 or more. An empty file gives 0, so 0
// must not be taken for a failure.
void TestTextFile::failedReadGivesMinusErrorNumber_data() {
    QTest::addColumn<TextFileSetup>("setup");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("result");

    QTest::newRow("missing file") << TextFileSetup::Missing << QByteArray() << -ENOENT;
    QTest::newRow("folder") << TextFileSetup::Folder << QByteArray() << -FolderAsFileError;
    QTest::newRow("path through a plain file")
        << TextFileSetup::PathThroughPlainFile << QByteArray() << -PathThroughFileError;
    QTest::newRow("big-endian mark")
        << TextFileSetup::Content << QByteArray::fromHex("FE FF 00 61") << -EINVAL;
    // Refused even with no text behind the mark, unlike the little-endian mark alone, which is
    // read as a file without lines.
    QTest::newRow("big-endian mark alone")
        << TextFileSetup::Content << QByteArray::fromHex("FE FF") << -EINVAL;
    QTest::newRow("pipe") << TextFileSetup::Pipe << QByteArray() << -EINVAL;
    QTest::newRow("device") << TextFileSetup::Device << QByteArray() << -EINVAL;
    QTest::newRow("larger than the limit") << TextFileSetup::Oversized << QByteArray() << -EFBIG;
#ifndef Q_OS_WIN
    // What a link leads to is someone else's to decide.
    QTest::newRow("a link to a file elsewhere") << TextFileSetup::Link << QByteArray() << -ELOOP;
#endif
}

void TestTextFile::failedReadGivesMinusErrorNumber() {
    QFETCH(TextFileSetup, setup);
    QFETCH(QByteArray, bytes);
    QFETCH(int, result);
    QString path = pathOf("file.txt");
    switch (setup) {
    case TextFileSetup::Content:
        QVERIFY(WriteBytes(path, bytes));
        break;
    case TextFileSetup::Missing:
        break;
    case TextFileSetup::Folder:
        QVERIFY(QDir().mkdir(path));
        break;
    case TextFileSetup::PathThroughPlainFile:
        QVERIFY(WriteBytes(path, "a"));
        // The file just written now stands where the path needs a folder, so the lookup fails
        // partway along the path.
        path += QStringLiteral("/inner.txt");
        break;
    case TextFileSetup::Pipe:
#ifdef Q_OS_WIN
        QSKIP("Windows keeps its pipes out of the folders of the file system");
#else
        // No process opens the other end. An ordinary blocking open for reading would wait for a
        // writer and hang the test, so the reader has to refuse the pipe without waiting on it.
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
        break;
    case TextFileSetup::Device:
#ifdef Q_OS_WIN
        path = QStringLiteral("NUL");
#else
        // The device reads as empty, so a reader that did not look at the kind of file would
        // report 0 lines instead of an error.
        path = QStringLiteral("/dev/null");
#endif
        break;
    case TextFileSetup::Oversized: {
        // Sparse: the file takes no room on the disk.
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One byte past the limit is the smallest size that must be refused. The file object
        // closes at the end of this block, before the read.
        QVERIFY(file.resize(MaxTextFileBytes + 1));
        break;
    }
    case TextFileSetup::Link: {
        const QString target = pathOf("target.txt");
        // The target exists and holds a readable line, so the expected error can only come from
        // the link itself, not from a missing target.
        QVERIFY(WriteBytes(target, "a line"));
        QVERIFY(QFile::link(target, path));
        break;
    }
    }
    // The entry put in beforehand shows that a failed read neither clears the list nor adds lines
    // to it.
    QStringList lines{"kept"};

    QCOMPARE(ReadTextLines(path, lines), result);
    QCOMPARE(lines, QStringList{"kept"});
}

void TestTextFile::unreadableFileGivesAccessDenied() {
    // The test means something only where permission bits bind the process; root on Unix, for
    // instance, can read a file whatever its bits say.
    if (const char *reason = WhyPermissionBitsStopNothing()) {
        QSKIP(reason);
    }
    const QString path = pathOf("locked.txt");
    QVERIFY(WriteBytes(path, "a"));
    QVERIFY(QFile::setPermissions(path, QFileDevice::Permissions()));
    QStringList lines;

    QCOMPARE(ReadTextLines(path, lines), -EACCES);
    QVERIFY(lines.isEmpty());
}

void TestTextFile::readsLongLinesWhole() {
    const QByteArray longLine(3 * 1024 * 1024, 'x');
    QByteArray bytes = longLine + "\r\n";
    for (int i = 0; i < 10000; ++i) {
        bytes += "short\n";
    }
    bytes += longLine;
    const QString path = pathOf("long.txt");
    QVERIFY(WriteBytes(path, bytes));
    QStringList lines;

    // One long line, 10000 short ones and one long line make 10002. The short lines have indexes 1
    // to 10000, so index 10000 is the last of them. The final long line, 3 MiB like the first, has
    // no line end and must still be counted.
    QCOMPARE(ReadTextLines(path, lines), 10002);
    QCOMPARE(lines.constFirst(), QString::fromLatin1(longLine));
    QCOMPARE(lines.at(10000), QStringLiteral("short"));
    QCOMPARE(lines.constLast(), QString::fromLatin1(longLine));
}

void TestTextFile::writesUtf8WithLineFeeds_data() {
    QTest::addColumn<QString>("content");
    QTest::addColumn<QByteArray>("bytes");

#ifdef Q_OS_WIN
    // With the mark in front, and CR LF.
    QTest::newRow("line feed becomes CR LF")
        << "x\ny" << QByteArray::fromHex("EF BB BF 78 0D 0A 79");
    QTest::newRow("final line feed") << "a\n" << QByteArray::fromHex("EF BB BF 61 0D 0A");
    QTest::newRow("umlauts as UTF-8")
        << u"\u00E4\u00F6\u00FC\u00DF"_s << QByteArray::fromHex("EF BB BF C3 A4 C3 B6 C3 BC C3 9F");
    QTest::newRow("beyond Latin-1") << u"\u20AC"_s << QByteArray::fromHex("EF BB BF E2 82 AC");
    // On Windows even an empty text produces a file holding the three bytes of the mark; on other
    // systems the file stays empty.
    QTest::newRow("empty text") << QString() << QByteArray::fromHex("EF BB BF");
#else
    QTest::newRow("line feed stays one byte") << "x\ny" << QByteArray::fromHex("78 0A 79");
    QTest::newRow("final line feed") << "a\n" << QByteArray::fromHex("61 0A");
    QTest::newRow("umlauts as UTF-8")
        << u"\u00E4\u00F6\u00FC\u00DF"_s << QByteArray::fromHex("C3 A4 C3 B6 C3 BC C3 9F");
    QTest::newRow("beyond Latin-1") << u"\u20AC"_s << QByteArray::fromHex("E2 82 AC");
    QTest::newRow("empty text") << QString() << QByteArray();
#endif
}

void TestTextFile::writesUtf8WithLineFeeds() {
    QFETCH(QString, content);
    QFETCH(QByteArray, bytes);
    const QString path = pathOf("written.txt");

    QCOMPARE(WriteTextFile(path, content), 0);
    QCOMPARE(ReadWholeFile(path), bytes);
}

void TestTextFile::writeReplacesLongerFile() {
    const QString path = pathOf("written.txt");
    // The old file is far longer than the new text, so writing over its start without shortening
    // it would leave a tail of o bytes.
    QVERIFY(WriteBytes(path, QByteArray(1000, 'o')));

    QCOMPARE(WriteTextFile(path, "x\ny"), 0);
    QCOMPARE(ReadWholeFile(path), TextFileBytes("x\ny"));
}

// Writes report the error number as it is, positive, where reads report it negated.
void TestTextFile::failedWriteKeepsWhatWasThere_data() {
    QTest::addColumn<WritePlace>("place");
    QTest::addColumn<int>("error");

    QTest::newRow("missing folder") << WritePlace::Nothing << ENOENT;
    QTest::newRow("a folder where the file should be") << WritePlace::Folder << EISDIR;
    QTest::newRow("a plain file where the folder should be") << WritePlace::PlainFile << ENOTDIR;
}

void TestTextFile::failedWriteKeepsWhatWasThere() {
    QFETCH(WritePlace, place);
    QFETCH(int, error);
#ifdef Q_OS_WIN
    // A folder in the file's place is the one reason the program finds out for itself.
    if (place != WritePlace::Folder) {
        QSKIP(WindowsWritesGiveNoErrorNumber);
    }
#endif
    const QString placePath = pathOf("place");
    // For Folder the write aims at place itself and the kept file lies inside it. For PlainFile
    // the kept file is place and the write aims at place/file.txt. For Nothing place does not
    // exist, and the name goes unused.
    const QString keptFile =
        place == WritePlace::Folder ? placePath + QStringLiteral("/inside.txt") : placePath;
    if (place == WritePlace::Folder) {
        QVERIFY(QDir().mkdir(placePath));
    }
    if (place != WritePlace::Nothing) {
        QVERIFY(WriteBytes(keptFile, "kept"));
    }
    const QString path =
        place == WritePlace::Folder ? placePath : placePath + QStringLiteral("/file.txt");

    QCOMPARE(WriteTextFile(path, "new"), error);
    if (place == WritePlace::Nothing) {
        // A failed write must not create the missing folder either.
        QVERIFY(!QFileInfo::exists(placePath));
    } else {
        QCOMPARE(ReadWholeFile(keptFile), QByteArray("kept"));
    }
}

void TestTextFile::writeFailingMidwayKeepsTheOldFile() {
#ifdef Q_OS_WIN
    QSKIP("Windows has no file size limit per process to make a write fail midway");
#else
    const QString path = pathOf("settings.txt");
    QVERIFY(WriteBytes(path, "old content"));
    int error = 0;
    {
        // The block ends the limit before the comparisons, since it would also apply to a test log
        // written to a file.
        const FileSizeLimit limit(16);
        // Each n is one byte in UTF-8, so 4096 bytes meet a limit of 16 and the write cannot
        // finish.
        error = WriteTextFile(path, QString(4096, u'n'));
    }

    QCOMPARE(error, EFBIG);
    QCOMPARE(ReadWholeFile(path), QByteArray("old content"));
    // No partly written second file may remain in the listing.
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList{"settings.txt"});
#endif
}

void TestTextFile::writeIntoReadOnlyFolderGivesAccessDenied() {
    if (const char *reason = WhyPermissionBitsStopNothing()) {
        QSKIP(reason);
    }
    // Read and execute stay, so names in the folder can still be looked up; without write
    // permission no entry can be added.
    QVERIFY(
        QFile::setPermissions(m_folder->path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    // The result is kept and checked only after the permissions are back. A failing QCOMPARE
    // returns at once and would leave the folder read-only.
    const int error = WriteTextFile(pathOf("new.txt"), "x");
    QVERIFY(QFile::setPermissions(m_folder->path(), QFileDevice::ReadOwner |
                                                        QFileDevice::WriteOwner |
                                                        QFileDevice::ExeOwner));

    QCOMPARE(error, EACCES);
    QVERIFY(!QFileInfo::exists(pathOf("new.txt")));
}

void TestTextFile::saveReplacesALinkAndNeverFollowsIt_data() {
    QTest::addColumn<bool>("dangling");

    QTest::newRow("a link to a file elsewhere") << false;
    QTest::newRow("a link that leads nowhere") << true;
}

// A link in the settings' place, put there by whoever could, never makes the program write
// into what it leads to.
void TestTextFile::saveReplacesALinkAndNeverFollowsIt() {
#ifdef Q_OS_WIN
    QSKIP("Windows links are shortcut files, which a save replaces as any file");
#else
    QFETCH(bool, dangling);
    // The target lives in a second temporary folder, so the listing at the end has to show the
    // saved file alone.
    const QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(u"precious.txt"_s);
    if (!dangling) {
        QVERIFY(WriteBytes(target, "precious"));
    }
    const QString path = pathOf(u"Settings.txt"_s);
    QVERIFY(QFile::link(target, path));

    QCOMPARE(WriteTextFile(path, u"Language=English\n"_s), 0);

    QVERIFY(!QFileInfo(path).isSymLink());
    QCOMPARE(ReadWholeFile(path), TextFileBytes(u"Language=English\n"_s));
    // With a dangling link the target must still be missing: a write through the link would have
    // created it.
    QCOMPARE(QFileInfo::exists(target), !dangling);
    if (!dangling) {
        QCOMPARE(ReadWholeFile(target), QByteArray("precious"));
    }
    // Hidden and system entries are included so that a leftover under a hidden name would also
    // show up.
    QCOMPARE(FolderEntries(m_folder->path(), QDir::AllEntries | QDir::Hidden | QDir::System),
             QStringList{u"Settings.txt"_s});
#endif
}

// Whatever holds the name, the expected error is EEXIST. This differs from WriteTextFile, which
// replaces files and links and reports EISDIR for a folder.
void TestTextFile::newFileIsNeverWrittenOverNorThrough_data() {
    QTest::addColumn<QString>("place");
    QTest::addColumn<int>("error");

    QTest::newRow("a free name") << "free" << 0;
    QTest::newRow("a file") << "file" << EEXIST;
    QTest::newRow("a folder") << "folder" << EEXIST;
#ifndef Q_OS_WIN
    QTest::newRow("a link to a file elsewhere") << "link" << EEXIST;
    QTest::newRow("a link that leads nowhere") << "dangling" << EEXIST;
#endif
}

void TestTextFile::newFileIsNeverWrittenOverNorThrough() {
    QFETCH(QString, place);
    QFETCH(int, error);
    const QTemporaryDir elsewhere;
    const QString target = elsewhere.filePath(u"target.txt"_s);
    const QString path = pathOf(u"export.txt"_s);
    // For a link the content goes into the target and not into path, where the link itself is
    // created further down.
    if (place == u"file" || place == u"link") {
        QVERIFY(WriteBytes(place == u"file" ? path : target, "someone's"));
    }
    if (place == u"folder") {
        QVERIFY(QDir().mkdir(path));
    }
    if (place == u"link" || place == u"dangling") {
        QVERIFY(QFile::link(target, path));
    }

    QCOMPARE(WriteNewTextFile(path, u"record\n"_s), error);

    if (error == 0) {
        QCOMPARE(ReadWholeFile(path), TextFileBytes(u"record\n"_s));
    } else if (place != u"folder") {
        // For dangling there is no target to read, and the expected content is empty. The next
        // check tells that from an empty file, because the target may exist only in the link case.
        // A folder is left out as it has no bytes of its own to compare.
        QCOMPARE(ReadWholeFile(place == u"file" ? path : target),
                 place == u"dangling" ? QByteArray() : QByteArray("someone's"));
        QCOMPARE(QFileInfo::exists(target), place == u"link");
    }
    // Whatever happened, nothing is left beside it.
    QCOMPARE(FolderEntries(m_folder->path(), QDir::AllEntries | QDir::Hidden | QDir::System),
             QStringList{u"export.txt"_s});
}

void TestTextFile::listsFilesBySuffix_data() {
    QTest::addColumn<QString>("suffix");
    QTest::addColumn<QStringList>("names");

    QTest::newRow("lower-case suffix") << ".txt" << QStringList{"a.txt"};
    QTest::newRow("upper-case suffix") << ".TXT" << QStringList{"c.TXT"};
    // The file b.tx is missing from this result too, so .* does not stand for a suffix of any
    // length here.
    QTest::newRow("any file") << ".*" << QStringList{"a.txt", "c.TXT"};
}

void TestTextFile::listsFilesBySuffix() {
    QFETCH(QString, suffix);
    QFETCH(QStringList, names);
    for (const char *name : {"a.txt", "b.tx", "c.TXT"}) {
        QVERIFY(WriteBytes(pathOf(name), "x"));
    }
    // A folder whose name fits the suffix must not be listed.
    QVERIFY(QDir().mkdir(pathOf("d.txt")));
    // Unlike ReadTextLines, which appends, the listing replaces what the list held; the old entry
    // must be gone.
    QStringList listed{"stale"};

    QCOMPARE(ListFolderFiles(m_folder->path() + u'/', suffix, listed), names.size());
    // Sorting makes the comparison independent of the order in which the files were found.
    listed.sort();
    QCOMPARE(listed, names);
}

void TestTextFile::listingMissingFolderGivesNothing() {
    QStringList listed{"stale"};

    // A missing folder counts as having no files: the result is 0 rather than a negative error
    // number, and the list is still emptied.
    QCOMPARE(ListFolderFiles(pathOf("missing/"), ".*", listed), 0);
    QVERIFY(listed.isEmpty());
}

// The Q_OBJECT class is declared in a source file, so its moc output has to be included below;
// without it the class's meta-object would be undefined.
VANTOREL_TEST_CLASS(TestTextFile)

#include "tst_TextFile.moc"
