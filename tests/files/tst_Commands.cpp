// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileTestSupport.h"
#include "files/Commands.h"
#include "files/TextFile.h"
#include "support/TestMain.h"

#include <QDir>
#include <QTest>

#include <QObject>
#include <QTemporaryDir>
#include <cerrno>
#include <memory>
#include <sys/stat.h>

// Checks how the commands file becomes a list of actions and when a default file may be written.
// Before each test and each row, init() makes a fresh temporary folder with an empty commands
// folder in it; the test then lays something there, calls the reading or writing functions and
// compares the action list, the findings and the bytes on disk. Reading and replacing are two
// steps: ReadCommandsFile reports a missing file and writes nothing, and ReadDefaultCommandsFile
// is the call that makes and reads the default one. Much of the rest guards one rule, that
// whatever already lies in the place stays as it was.
class TestCommands : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void readsActionsByTheRules_data();
    void readsActionsByTheRules();
    void unreadableFileStays_data();
    void unreadableFileStays();
    void missingFileIsReplacedByTheDefaultFile();
    void defaultFileTakesNoPlaceThatFilledMeanwhile();
    void defaultFileIsWrittenOnlyWhereNothingIs_data();
    void defaultFileIsWrittenOnlyWhereNothingIs();
    void writesTheDefaultFileOnlyIntoAnEmptyFolder_data();
    void writesTheDefaultFileOnlyIntoAnEmptyFolder();
    void missingFolderGetsNoFile();
    void emptyFolderGivesTheDefaultActions();
    void folderWithAnotherFileGetsTheDefaultFile();
    void comboItemsEndInTheCurrentLanguage_data();
    void comboItemsEndInTheCurrentLanguage();
    void findsCommandsByTheExactName();
    void longListsKeepFirstPlacesAndLastCommands_data();
    void longListsKeepFirstPlacesAndLastCommands();

private:
    // Ends in a slash, so tests append file names to it directly.
    QString m_commandsFolder;
    QString m_commandsFile;
    // Owns the folder on disk: replacing or destroying the object removes the folder with what is
    // in it.
    std::unique_ptr<QTemporaryDir> m_folder;
};

using namespace Qt::Literals::StringLiterals;

namespace {

// The things that can lie in the place of the commands file. A new value needs a case in
// MakeCommandsPlace and, where Windows cannot make it, one in WhyNoSuchPlace.
enum class FileSetup {
    Missing,
    Empty,
    Folder,
    BigEndian,
    Pipe,
    DanglingLink,
    LinkToFile,
    Oversized
};

// Puts what the setup names at the place of the commands file. Links lead to "target.txt"
// beside it.
void MakeCommandsPlace(FileSetup setup, const QString &path) {
    // A QVERIFY that fails in this helper only leaves the helper: the test is marked as failed,
    // but its caller goes on with the next line.
    const QString target = QFileInfo(path).path() + u"/target.txt"_s;
    switch (setup) {
    case FileSetup::Missing:
        break;
    case FileSetup::Empty:
        QVERIFY(WriteBytes(path, QByteArray()));
        break;
    case FileSetup::Folder:
        QVERIFY(QDir().mkdir(path));
        break;
    case FileSetup::BigEndian:
        // The big-endian mark FE FF followed by "a#b". The text would be a good line with command
        // and name, so only the byte order can be the reason for refusing it.
        QVERIFY(WriteBytes(path, QByteArray::fromHex("FE FF 00 61 00 23 00 62")));
        break;
    case FileSetup::Pipe:
#ifndef Q_OS_WIN
        // A pipe without a writer makes a plain opening for reading wait, so a reader that does
        // not look first would hang here instead of failing.
        QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
#endif
        break;
    case FileSetup::LinkToFile:
        // The target holds a valid action, so following the link would show up in the result, and
        // writing through it would change these bytes.
        QVERIFY(WriteBytes(target, "mine # Mine"));
        QVERIFY(QFile::link(target, path));
        break;
    case FileSetup::DanglingLink:
        QVERIFY(QFile::link(target, path));
        break;
    case FileSetup::Oversized: {
        // Sparse: it claims the size without taking the disk space.
        QFile file(path);
        // One byte over the limit, the smallest size that has to be refused.
        QVERIFY(file.open(QIODevice::WriteOnly) && file.resize(MaxTextFileBytes + 1));
        break;
    }
    }
}

// Why the system cannot make the place of the setup, or null when it can: Windows keeps pipes
// out of the folders of its file system.
const char *WhyNoSuchPlace(FileSetup setup) {
#ifdef Q_OS_WIN
    switch (setup) {
    case FileSetup::Pipe:
        return "Windows keeps its pipes out of the folders of the file system";
    case FileSetup::LinkToFile:
    // QFile::link makes shortcut files on Windows, which are not links of the file system and
    // would test something else.
    case FileSetup::DanglingLink:
        return WindowsLinksAreShortcuts;
    default:
        return nullptr;
    }
#else
    Q_UNUSED(setup);
    return nullptr;
#endif
}

// What lies at the path, its content or where it leads included.
QString PlaceDescription(const QString &path) {
    const QFileInfo info(path);
    // Has to come first: the questions below follow a link, so a link to a folder would pass for a
    // folder and one that leads nowhere for nothing at all.
    if (info.isSymLink()) {
        return u"link to "_s + info.symLinkTarget();
    }
    if (info.isDir()) {
        return u"folder"_s;
    }
    if (!info.exists()) {
        return u"nothing"_s;
    }
    // Content goes in as hex, so a change of a single byte shows in the comparison and can be read
    // in its message. What is neither file nor folder, such as a pipe, is named without being
    // opened, since reading it could wait without end.
    return info.isFile() ? u"file "_s + QString::fromLatin1(ReadWholeFile(path).toHex())
                         : u"other"_s;
}

// The command of each name in turn, or "<none>" where the name has no action.
QStringList CommandsOf(const ActionList &actions, const QStringList &names) {
    QStringList commands;
    for (const QString &name : names) {
        commands.append(actions.FindActionCommand(name).value_or(u"<none>"_s));
    }
    return commands;
}

// The whole literal, NUL characters included.
template <std::size_t Size> QByteArray BytesOf(const char (&text)[Size]) {
    // Size counts the NUL that ends the literal, hence the minus one. The length is passed on
    // because QByteArray would otherwise stop at the first NUL inside the text.
    return QByteArray(text, Size - 1);
}

} // namespace

// Qt Test calls this before each test function and each of its rows, so no row sees the files of
// the one before. The folder is made here, but the commands file is left for the test to make.
void TestCommands::init() {
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_commandsFolder = m_folder->filePath("_Commands/");
    QVERIFY(QDir().mkdir(m_commandsFolder));
    m_commandsFile = m_commandsFolder + u"Commands.txt"_s;
}

// The column "names" is the complete list in its order, with "commands" running parallel to it.
// "Shutdown" stands first in each row because the built-in action is there whatever the file says.
void TestCommands::readsActionsByTheRules_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QStringList>("findings");

    const QString builtIn = BuiltInActionCommand();
    const QString noSeparator = EnglishText(Msg::NoSeparator);
    const QString noCommand = EnglishText(Msg::NoCommandBeforeSeparator);
    const QString noName = EnglishText(Msg::NoNameBehindSeparator);

    QTest::newRow("empty file") << QByteArray() << QStringList{"Shutdown"} << QStringList{builtIn}
                                << QStringList();
    QTest::newRow("one action") << QByteArray("systemctl reboot # Reboot")
                                << QStringList{"Shutdown", "Reboot"}
                                << QStringList{builtIn, "systemctl reboot"} << QStringList();
    // The file names Shutdown second, yet it keeps the first place and only its command changes; A
    // comes after it.
    QTest::newRow("built-in action replaced in place")
        << QByteArray("a # A\nshutdown /s /t 60 # Shutdown") << QStringList{"Shutdown", "A"}
        << QStringList{"shutdown /s /t 60", "a"} << QStringList();
    // The third line gives A the command z, but A stays in front of B, where its first line put
    // it.
    QTest::newRow("a later line replaces the command in place")
        << QByteArray("x # A\ny # B\nz # A") << QStringList{"Shutdown", "A", "B"}
        << QStringList{builtIn, "z", "y"} << QStringList();
    // Only the first # separates: the command is "cmd /c echo a" and the name is "b # Test", its
    // own # included.
    QTest::newRow("split at the first #")
        << QByteArray("cmd /c echo a#b # Test") << QStringList{"Shutdown", "b # Test"}
        << QStringList{builtIn, "cmd /c echo a"} << QStringList();
    QTest::newRow("names are case-sensitive")
        << QByteArray("c # shutdown") << QStringList{"Shutdown", "shutdown"}
        << QStringList{builtIn, "c"} << QStringList();
    // Tab, vertical tab, form feed and the extra carriage return all go, which leaves "cmd" and
    // "Name".
    QTest::newRow("white space of every kind trimmed")
        << QByteArray("\tcmd \v#\f Name\r\r\n") << QStringList{"Shutdown", "Name"}
        << QStringList{builtIn, "cmd"} << QStringList();
    QTest::newRow("no separator") << QByteArray("cmd") << QStringList{"Shutdown"}
                                  << QStringList{builtIn} << QStringList{noSeparator};
    QTest::newRow("no command before the separator")
        << QByteArray("   # name") << QStringList{"Shutdown"} << QStringList{builtIn}
        << QStringList{noCommand};
    QTest::newRow("no name behind the separator")
        << QByteArray("cmd #   ") << QStringList{"Shutdown"} << QStringList{builtIn}
        << QStringList{noName};
    // Both sides are empty, but the command is checked first and one message for a line is enough.
    QTest::newRow("separator alone gives one message")
        << QByteArray("#") << QStringList{"Shutdown"} << QStringList{builtIn}
        << QStringList{noCommand};
    // The line end closes the line and does not open an empty one behind it, which would bring a
    // message.
    QTest::newRow("final line end gives no message")
        << QByteArray("a # A\r\n") << QStringList{"Shutdown", "A"} << QStringList{builtIn, "a"}
        << QStringList();
    // Two messages for two empty lines, the one in the middle and the one after B; the last line
    // end adds no third.
    QTest::newRow("each empty line gives a message")
        << QByteArray("a # A\n\nb # B\n\n") << QStringList{"Shutdown", "A", "B"}
        << QStringList{builtIn, "a", "b"} << QStringList{noSeparator, noSeparator};
    QTest::newRow("line of blanks") << QByteArray("   \n") << QStringList{"Shutdown"}
                                    << QStringList{builtIn} << QStringList{noSeparator};
    // Bad lines are left out one by one, with their messages in the order of the file: "# B" lacks
    // a command, "b #" a name.
    QTest::newRow("bad lines between good ones")
        << QByteArray("a # A\n# B\nb #\nc # C") << QStringList{"Shutdown", "A", "C"}
        << QStringList{builtIn, "a", "c"} << QStringList{noCommand, noName};
    const auto nulInLine = [](int lineNumber) {
        return EnglishText(Msg::NulInCommandLine).arg(lineNumber);
    };
    // Only the line with the NUL is dropped; B behind it is still read.
    QTest::newRow("NUL in the command")
        << BytesOf("a # A\necho x\0 y # Echo\nb # B") << QStringList{"Shutdown", "A", "B"}
        << QStringList{builtIn, "a", "b"} << QStringList{nulInLine(2)};
    QTest::newRow("NUL in the name") << BytesOf("echo # A\0B") << QStringList{"Shutdown"}
                                     << QStringList{builtIn} << QStringList{nulInLine(1)};
    // Little-endian units: a, NUL, b, #, A. Each letter has a zero byte of its own here, so NUL
    // has to be looked for in the decoded text and not in the bytes.
    QTest::newRow("UTF-16 NUL in the command")
        << QByteArray::fromHex("FF FE 61 00 00 00 62 00 23 00 41 00") << QStringList{"Shutdown"}
        << QStringList{builtIn} << QStringList{nulInLine(1)};
    // Three lines, each with a NUL and a second fault: no separator, no name, no command. The
    // second fault is the one reported, so the NUL message is left for lines that are otherwise
    // complete.
    QTest::newRow("other faults keep their messages")
        << BytesOf("\0\n\0 # \n # \0") << QStringList{"Shutdown"} << QStringList{builtIn}
        << QStringList{noSeparator, noName, noCommand};
    QTest::newRow("UTF-8 with mark and umlauts")
        << QByteArray::fromHex("EF BB BF") + u"echo \u00FC # Gr\u00F6\u00DFe\r\n"_s.toUtf8()
        << QStringList{"Shutdown", u"Gr\u00F6\u00DFe"_s} << QStringList{builtIn, u"echo \u00FC"_s}
        << QStringList();
    QTest::newRow("UTF-8 umlauts without mark")
        << u"echo # \u00DCbung"_s.toUtf8() << QStringList{"Shutdown", u"\u00DCbung"_s}
        << QStringList{builtIn, "echo"} << QStringList();
    // The byte DC followed by "b" is not valid UTF-8, so the text is taken as single bytes and
    // gives the same name as the row before. The literal is split because "b" is a hex digit and
    // would otherwise be read as part of the escape.
    QTest::newRow("single-byte umlauts") << QByteArray("echo # \xDC"
                                                       "bung")
                                         << QStringList{"Shutdown", u"\u00DCbung"_s}
                                         << QStringList{builtIn, "echo"} << QStringList();
}

// Compares the names first, as a complete list, so an action too many is noticed as well as one
// that is lacking.
void TestCommands::readsActionsByTheRules() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, names);
    QFETCH(QStringList, commands);
    QFETCH(QStringList, findings);
    QVERIFY(WriteBytes(m_commandsFile, file));
    ActionList actions;

    const CommandsReading reading = ReadCommandsFile(m_commandsFile, actions);

    QCOMPARE(actions.names(), names);
    QCOMPARE(CommandsOf(actions, names), commands);
    // Bad lines do not make the reading fail: the file counts as read, and its faults are told
    // only through the findings.
    QVERIFY(reading.read);
    QVERIFY(!reading.unread);
    QCOMPARE(FindingTexts(reading.findings, Language::English), findings);
}

void TestCommands::unreadableFileStays_data() {
    QTest::addColumn<FileSetup>("setup");
    QTest::addColumn<int>("errorNumber");

    // The number differs between systems, EACCES on Windows and EISDIR elsewhere, so it comes from
    // the shared constant.
    QTest::newRow("folder") << FileSetup::Folder << FolderAsFileError;
    QTest::newRow("big-endian file") << FileSetup::BigEndian << EINVAL;
    QTest::newRow("pipe") << FileSetup::Pipe << EINVAL;
    // A link is never followed, and it stays: whoever made it gets nothing written through it.
    QTest::newRow("link that leads nowhere") << FileSetup::DanglingLink << ELOOP;
    // Fails by its size alone, with EFBIG, since the file holds nothing but a claimed length.
    QTest::newRow("a file over the size limit") << FileSetup::Oversized << EFBIG;
}

// The failure tells that the file stays as it is: nothing new is made in its place.
void TestCommands::unreadableFileStays() {
    QFETCH(FileSetup, setup);
    QFETCH(int, errorNumber);
    if (const char *reason = WhyNoSuchPlace(setup)) {
        QSKIP(reason);
    }
    MakeCommandsPlace(setup, m_commandsFile);
    // Taken after the place is made and before the reading, so any change found later comes from
    // ReadCommandsFile.
    const QString before = PlaceDescription(m_commandsFile);
    ActionList actions;

    const CommandsReading reading = ReadCommandsFile(m_commandsFile, actions);

    // The parentheses keep the commas inside the braces from splitting the macro's arguments.
    QCOMPARE(reading.unread, (FileFinding{Msg::CommandsNotRead, {}, errorNumber}));
    // Has to be false: missing() is what tells that the default file may be made, and here
    // something is in the place.
    QVERIFY(!reading.missing());
    QVERIFY(!reading.read);
    // A list starts out empty, so Shutdown was entered by the reading, even though the file gave
    // nothing. The program therefore has an action to offer after a failure too.
    QCOMPARE(actions.names(), QStringList{"Shutdown"});
    // Nothing is written over what the user has there.
    QCOMPARE(PlaceDescription(m_commandsFile), before);
    // Writing through the dangling link would have created its target.
    QVERIFY(!QFileInfo::exists(m_commandsFolder + u"target.txt"_s));
}

void TestCommands::missingFileIsReplacedByTheDefaultFile() {
    ActionList actions;

    const CommandsReading reading = ReadCommandsFile(m_commandsFile, actions);

    // ENOENT with the message for a failed opening is the case that missing() stands for; the
    // other failures carry CommandsNotRead.
    QCOMPARE(reading.unread, (FileFinding{Msg::CommandsOpenFailed, {}, ENOENT}));
    QVERIFY(reading.missing());
    // Nothing is written before the session has said so.
    QVERIFY(!QFileInfo::exists(m_commandsFile));

    const CommandsReading replaced = ReadDefaultCommandsFile(m_commandsFile, actions);

    QVERIFY(replaced.read);
    QVERIFY(!replaced.unread);
    QVERIFY(replaced.findings.isEmpty());
    QCOMPARE(ReadWholeFile(m_commandsFile), TextFileBytes(DefaultCommandsText()));
    // The default file adds three actions behind the built-in Shutdown, which was already in the
    // list from the first reading.
    QCOMPARE(actions.names(), (QStringList{"Shutdown", "Hibernate", "Logoff", "Reboot"}));
}

// What appears in the place meanwhile is the user's: nothing is written over it, and nothing read.
void TestCommands::defaultFileTakesNoPlaceThatFilledMeanwhile() {
    ActionList actions;
    const CommandsReading reading = ReadCommandsFile(m_commandsFile, actions);
    QVERIFY(reading.missing());
    // Fills the place between the two calls, after the first has already reported it as missing.
    QVERIFY(QDir().mkdir(m_commandsFile));

    const CommandsReading replaced = ReadDefaultCommandsFile(m_commandsFile, actions);

    // Neither read nor unread: the call did nothing and has no failure to report. The list keeps
    // the Shutdown of the first reading.
    QVERIFY(!replaced.read);
    QVERIFY(!replaced.unread);
    QVERIFY(QFileInfo(m_commandsFile).isDir());
    QCOMPARE(actions.names(), QStringList{"Shutdown"});
}

void TestCommands::defaultFileIsWrittenOnlyWhereNothingIs_data() {
    QTest::addColumn<FileSetup>("setup");
    QTest::addColumn<bool>("written");

    QTest::newRow("nothing") << FileSetup::Missing << true;
    // Even a file without a byte counts as something of the user's and is not filled.
    QTest::newRow("empty file") << FileSetup::Empty << false;
    QTest::newRow("folder") << FileSetup::Folder << false;
    QTest::newRow("pipe") << FileSetup::Pipe << false;
    // Asking whether the file exists follows the link and finds nothing, so this row fails if the
    // writing relies on that answer alone.
    QTest::newRow("link that leads nowhere") << FileSetup::DanglingLink << false;
    QTest::newRow("link to a file") << FileSetup::LinkToFile << false;
}

void TestCommands::defaultFileIsWrittenOnlyWhereNothingIs() {
    QFETCH(FileSetup, setup);
    QFETCH(bool, written);
    if (const char *reason = WhyNoSuchPlace(setup)) {
        QSKIP(reason);
    }
    MakeCommandsPlace(setup, m_commandsFile);
    const QString before = PlaceDescription(m_commandsFile);
    // For a link, PlaceDescription tells only where it leads, so the target's content is kept
    // separately. Where there is no target, both readings give the same empty result.
    const QByteArray targetBefore = ReadWholeFile(m_commandsFolder + u"target.txt"_s);

    QCOMPARE(WriteDefaultCommandsFile(m_commandsFile), written);

    if (written) {
        QCOMPARE(ReadWholeFile(m_commandsFile), TextFileBytes(DefaultCommandsText()));
    } else {
        QCOMPARE(PlaceDescription(m_commandsFile), before);
        QCOMPARE(ReadWholeFile(m_commandsFolder + u"target.txt"_s), targetBefore);
    }
}

void TestCommands::writesTheDefaultFileOnlyIntoAnEmptyFolder_data() {
    QTest::addColumn<QStringList>("filesThere");
    QTest::addColumn<bool>("written");

    QTest::newRow("empty folder") << QStringList() << true;
    // Names this short do not count as files in the folder, so it still passes for empty; "notes"
    // below, with five characters, does count.
    QTest::newRow("only names of four characters") << QStringList{"a.tx", "abcd"} << true;
    QTest::newRow("another file") << QStringList{"other.txt"} << false;
    QTest::newRow("a name without dot") << QStringList{"notes"} << false;
    // The user's own commands file is there with other content and must not be replaced.
    QTest::newRow("the commands file") << QStringList{"Commands.txt"} << false;
}

void TestCommands::writesTheDefaultFileOnlyIntoAnEmptyFolder() {
    QFETCH(QStringList, filesThere);
    QFETCH(bool, written);
    for (const QString &name : filesThere) {
        QVERIFY(WriteBytes(m_commandsFolder + name, "mine # Mine"));
    }
    // In the rows without a commands file this is empty and has to stay so; in the last row it
    // holds the user's bytes.
    const QByteArray before = ReadWholeFile(m_commandsFile);

    EnsureCommandsFile(m_commandsFolder, m_commandsFile);

    QCOMPARE(ReadWholeFile(m_commandsFile),
             written ? TextFileBytes(DefaultCommandsText()) : before);
}

// Neither the file nor the folder for it may appear: the check is on the folder, so creating it
// alone would fail too.
void TestCommands::missingFolderGetsNoFile() {
    const QString folder = m_folder->filePath("missing/");

    EnsureCommandsFile(folder, folder + u"Commands.txt"_s);

    QVERIFY(!QFileInfo::exists(folder));
}

// The bytes are written out here, where other tests compare with DefaultCommandsText(), so a
// change to that text is noticed.
void TestCommands::emptyFolderGivesTheDefaultActions() {
    TextTables texts;
    texts.selectMessages(Language::English);
    ActionList actions;

    EnsureCommandsFile(m_commandsFolder, m_commandsFile);
    const CommandsReading reading = ReadCommandsFile(m_commandsFile, actions);

#ifdef Q_OS_WIN
    // On Windows the file starts with the UTF-8 mark and has CRLF line ends, elsewhere it has
    // neither. In both forms the last line has no line end.
    QCOMPARE(ReadWholeFile(m_commandsFile), QByteArray("\xEF\xBB\xBF"
                                                       "shutdown /h /f # Hibernate\r\n"
                                                       "shutdown /l /f # Logoff\r\n"
                                                       "shutdown /r /f # Reboot"));
    // One more command than the file has lines: the first belongs to the built-in Shutdown, which
    // the file does not contain.
    const QStringList commands{"shutdown /s /f", "shutdown /h /f", "shutdown /l /f",
                               "shutdown /r /f"};
#else
    QCOMPARE(ReadWholeFile(m_commandsFile),
             QByteArray("systemctl hibernate # Hibernate\n"
                        "loginctl terminate-session \"$XDG_SESSION_ID\" # Logoff\n"
                        "systemctl reboot # Reboot"));
    const QStringList commands{"systemctl poweroff", "systemctl hibernate",
                               "loginctl terminate-session \"$XDG_SESSION_ID\"",
                               "systemctl reboot"};
#endif
    const QStringList names{"Shutdown", "Hibernate", "Logoff", "Reboot"};
    QCOMPARE(actions.names(), names);
    QCOMPARE(CommandsOf(actions, names), commands);
    QVERIFY(reading.read);
    QVERIFY(reading.findings.isEmpty());
    // The combo box shows the actions in their order and then two entries that are not actions, a
    // separator and the one for the directory.
    QCOMPARE(
        ActionComboItems(actions, texts),
        (names + QStringList{EnglishText(Msg::SeparatorItem), EnglishText(Msg::DirectoryItem)}));
}

void TestCommands::folderWithAnotherFileGetsTheDefaultFile() {
    QVERIFY(WriteBytes(m_commandsFolder + u"other.txt"_s, "a # A"));
    TextTables texts;
    texts.selectMessages(Language::English);
    ActionList actions;

    // Does nothing because of the other file in the folder. The same folder still gets the default
    // file below, since ReadDefaultCommandsFile looks at the place of the commands file alone.
    EnsureCommandsFile(m_commandsFolder, m_commandsFile);
    QVERIFY(!QFileInfo::exists(m_commandsFile));
    // This order is needed: the first call establishes that the file is missing, the second writes
    // and reads it.
    QVERIFY(ReadCommandsFile(m_commandsFile, actions).missing());
    QVERIFY(ReadDefaultCommandsFile(m_commandsFile, actions).read);

    QCOMPARE(ReadWholeFile(m_commandsFile), TextFileBytes(DefaultCommandsText()));
    QCOMPARE(ReadWholeFile(m_commandsFolder + u"other.txt"_s), QByteArray("a # A"));
    QCOMPARE(ActionComboItems(actions, texts),
             (QStringList{"Shutdown", "Hibernate", "Logoff", "Reboot",
                          EnglishText(Msg::SeparatorItem), EnglishText(Msg::DirectoryItem)}));
}

void TestCommands::comboItemsEndInTheCurrentLanguage_data() {
    QTest::addColumn<Language>("language");

    QTest::newRow("English") << Language::English;
    QTest::newRow("German") << Language::German;
}

void TestCommands::comboItemsEndInTheCurrentLanguage() {
    QFETCH(Language, language);
    TextTables texts;
    texts.selectMessages(language);
    ActionList actions;
    // Entered by hand and not read from a file, so there is no built-in Shutdown in front and the
    // list is exactly this one action.
    actions.enter(u"Reboot"_s, u"systemctl reboot"_s);

    QCOMPARE(ActionComboItems(actions, texts),
             (QStringList{"Reboot", TextTables::message(Msg::SeparatorItem, language),
                          TextTables::message(Msg::DirectoryItem, language)}));
}

void TestCommands::findsCommandsByTheExactName() {
    ActionList actions;
    actions.enter(u"Reboot"_s, u"systemctl reboot"_s);

    QCOMPARE(actions.FindActionCommand(u"Reboot"_s).value_or(QString()), u"systemctl reboot"_s);
    // Neither case nor blanks are evened out in a search. Names from a file are already trimmed
    // when they are entered, so "Reboot " finds nothing.
    QVERIFY(!actions.FindActionCommand(u"reboot"_s));
    QVERIFY(!actions.FindActionCommand(u"Reboot "_s));
    QVERIFY(!actions.FindActionCommand(QString()));
}

// Both ways of filling the list, enter() for single entries and enterAll() for many, have to lead
// to the same places and commands.
void TestCommands::longListsKeepFirstPlacesAndLastCommands_data() {
    QTest::addColumn<bool>("allAtOnce");

    QTest::newRow("one by one") << false;
    QTest::newRow("all at once") << true;
}

// Enough names to make the list regrow several times, every third one entered again later and
// the first one entered before: each name keeps the place of its first entry and the command
// of its last.
void TestCommands::longListsKeepFirstPlacesAndLastCommands() {
    QFETCH(bool, allAtOnce);
    constexpr int NameCount = 5000;
    QStringList names;
    QStringList commandLines;
    // The first round gives 5000 entries, the second adds the 1667 numbers that 3 divides, from 0
    // to 4998. The round is part of the command, so the result shows which entry won.
    for (int round = 0; round < 2; ++round) {
        for (int number = 0; number < NameCount; ++number) {
            if (round == 0 || number % 3 == 0) {
                names.append(u"Job %1"_s.arg(number));
                commandLines.append(u"run %1 %2"_s.arg(number).arg(round));
            }
        }
    }
    ActionList actions;
    // Job 0 is entered three times in all: "before", "run 0 0" and "run 0 1". The last has to win
    // while the name keeps the first place.
    actions.enter(u"Job 0"_s, u"before"_s);
    if (allAtOnce) {
        // All entries as views into one text, as a file's lines are; the text ends with this
        // block, the list must not.
        const QString allNames = names.join(QString());
        // All names come first, then all command lines, without anything between them. "Job 0"
        // lies at 0 and "Job 1" at 5, and the first command line begins where the names end, so
        // two running offsets are enough to cut out the views.
        const QString text = allNames + commandLines.join(QString());
        QList<ActionEntry> entries;
        qsizetype nameAt = 0;
        qsizetype commandLineAt = allNames.size();
        for (qsizetype index = 0; index < names.size(); ++index) {
            entries.append(
                {QStringView(text).sliced(nameAt, names.at(index).size()),
                 QStringView(text).sliced(commandLineAt, commandLines.at(index).size())});
            nameAt += names.at(index).size();
            commandLineAt += commandLines.at(index).size();
        }
        // The text goes along with the views because they own nothing: once the text was gone,
        // they would point nowhere.
        actions.enterAll(text, entries);
    } else {
        for (qsizetype index = 0; index < names.size(); ++index) {
            actions.enter(names.at(index), commandLines.at(index));
        }
    }

    // A copy holds what its entries point into, after the first list has gone too.
    const ActionList copy = actions;
    // Emptied before the copy is looked at, so a copy that still leaned on the first list would
    // show it here.
    actions = ActionList();

    const QStringList entered = copy.names();
    // 6668 entries were made, but there are only 5000 different names.
    QCOMPARE(entered.size(), NameCount);
    for (int number = 0; number < NameCount; ++number) {
        QCOMPARE(entered.at(number), u"Job %1"_s.arg(number));
        // Job 9 was entered in both rounds and has "run 9 1"; Job 7 only in the first and has "run
        // 7 0".
        const int lastRound = number % 3 == 0 ? 1 : 0;
        QCOMPARE(copy.FindActionCommand(entered.at(number)).value_or(QString()),
                 u"run %1 %2"_s.arg(number).arg(lastRound));
    }
    // Job 5000 is one past the last number and was never entered.
    QVERIFY(!copy.FindActionCommand(u"Job %1"_s.arg(NameCount)));
}

VANTOREL_TEST_CLASS(TestCommands)

#include "tst_Commands.moc"
