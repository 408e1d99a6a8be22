#include "tst_Commands.h"

#include "FileTestSupport.h"
#include "files/Commands.h"
#include "files/ErrorTexts.h"

#include <QDir>
#include <QTest>

#include <cerrno>

using namespace Qt::Literals::StringLiterals;

namespace {

enum class FileSetup { Missing, Folder, BigEndian };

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
    return QByteArray(text, Size - 1);
}

QString CommandsReadLine() {
    return EnglishText(Msg::CommandsRead);
}

} // namespace

void TestCommands::init() {
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_commandsFolder = m_folder->filePath("_Commands/");
    QVERIFY(QDir().mkdir(m_commandsFolder));
    m_commandsFile = m_commandsFolder + u"Commands.txt"_s;
}

void TestCommands::readsActionsByTheRules_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QStringList>("commands");
    QTest::addColumn<QStringList>("infoLines");

    const QString builtIn = BuiltInActionCommand();
    const QString noSeparator = EnglishText(Msg::NoSeparator);
    const QString noCommand = EnglishText(Msg::NoCommandBeforeSeparator);
    const QString noName = EnglishText(Msg::NoNameBehindSeparator);

    QTest::newRow("empty file") << QByteArray() << QStringList{"Shutdown"} << QStringList{builtIn}
                                << QStringList{CommandsReadLine()};
    QTest::newRow("one action") << QByteArray("systemctl reboot # Reboot")
                                << QStringList{"Shutdown", "Reboot"}
                                << QStringList{builtIn, "systemctl reboot"}
                                << QStringList{CommandsReadLine()};
    QTest::newRow("built-in action replaced in place")
        << QByteArray("a # A\nshutdown /s /t 60 # Shutdown") << QStringList{"Shutdown", "A"}
        << QStringList{"shutdown /s /t 60", "a"} << QStringList{CommandsReadLine()};
    QTest::newRow("a later line replaces the command in place")
        << QByteArray("x # A\ny # B\nz # A") << QStringList{"Shutdown", "A", "B"}
        << QStringList{builtIn, "z", "y"} << QStringList{CommandsReadLine()};
    QTest::newRow("split at the first #")
        << QByteArray("cmd /c echo a#b # Test") << QStringList{"Shutdown", "b # Test"}
        << QStringList{builtIn, "cmd /c echo a"} << QStringList{CommandsReadLine()};
    QTest::newRow("names are case-sensitive")
        << QByteArray("c # shutdown") << QStringList{"Shutdown", "shutdown"}
        << QStringList{builtIn, "c"} << QStringList{CommandsReadLine()};
    QTest::newRow("white space of every kind trimmed")
        << QByteArray("\tcmd \v#\f Name\r\r\n") << QStringList{"Shutdown", "Name"}
        << QStringList{builtIn, "cmd"} << QStringList{CommandsReadLine()};
    QTest::newRow("no separator") << QByteArray("cmd") << QStringList{"Shutdown"}
                                  << QStringList{builtIn}
                                  << QStringList{noSeparator, CommandsReadLine()};
    QTest::newRow("no command before the separator")
        << QByteArray("   # name") << QStringList{"Shutdown"} << QStringList{builtIn}
        << QStringList{noCommand, CommandsReadLine()};
    QTest::newRow("no name behind the separator")
        << QByteArray("cmd #   ") << QStringList{"Shutdown"} << QStringList{builtIn}
        << QStringList{noName, CommandsReadLine()};
    QTest::newRow("separator alone gives one message")
        << QByteArray("#") << QStringList{"Shutdown"} << QStringList{builtIn}
        << QStringList{noCommand, CommandsReadLine()};
    QTest::newRow("final line end gives no message")
        << QByteArray("a # A\r\n") << QStringList{"Shutdown", "A"} << QStringList{builtIn, "a"}
        << QStringList{CommandsReadLine()};
    QTest::newRow("each empty line gives a message")
        << QByteArray("a # A\n\nb # B\n\n") << QStringList{"Shutdown", "A", "B"}
        << QStringList{builtIn, "a", "b"}
        << QStringList{noSeparator, noSeparator, CommandsReadLine()};
    QTest::newRow("line of blanks")
        << QByteArray("   \n") << QStringList{"Shutdown"} << QStringList{builtIn}
        << QStringList{noSeparator, CommandsReadLine()};
    QTest::newRow("bad lines between good ones")
        << QByteArray("a # A\n# B\nb #\nc # C") << QStringList{"Shutdown", "A", "C"}
        << QStringList{builtIn, "a", "c"} << QStringList{noCommand, noName, CommandsReadLine()};
    const auto nulInLine = [](int lineNumber) {
        return EnglishText(Msg::NulInCommandLine).arg(lineNumber);
    };
    QTest::newRow("NUL in the command")
        << BytesOf("a # A\necho x\0 y # Echo\nb # B") << QStringList{"Shutdown", "A", "B"}
        << QStringList{builtIn, "a", "b"} << QStringList{nulInLine(2), CommandsReadLine()};
    QTest::newRow("NUL in the name")
        << BytesOf("echo # A\0B") << QStringList{"Shutdown"} << QStringList{builtIn}
        << QStringList{nulInLine(1), CommandsReadLine()};
    QTest::newRow("UTF-16 NUL in the command")
        << QByteArray::fromHex("FF FE 61 00 00 00 62 00 23 00 41 00") << QStringList{"Shutdown"}
        << QStringList{builtIn} << QStringList{nulInLine(1), CommandsReadLine()};
    QTest::newRow("other faults keep their messages")
        << BytesOf("\0\n\0 # \n # \0") << QStringList{"Shutdown"} << QStringList{builtIn}
        << QStringList{noSeparator, noName, noCommand, CommandsReadLine()};
    QTest::newRow("UTF-8 with mark and umlauts")
        << QByteArray::fromHex("EF BB BF") + u"echo \u00FC # Gr\u00F6\u00DFe\r\n"_s.toUtf8()
        << QStringList{"Shutdown", u"Gr\u00F6\u00DFe"_s} << QStringList{builtIn, u"echo \u00FC"_s}
        << QStringList{CommandsReadLine()};
    QTest::newRow("UTF-8 umlauts without mark")
        << u"echo # \u00DCbung"_s.toUtf8() << QStringList{"Shutdown", u"\u00DCbung"_s}
        << QStringList{builtIn, "echo"} << QStringList{CommandsReadLine()};
    QTest::newRow("single-byte umlauts")
        << QByteArray("echo # \xDC"
                      "bung")
        << QStringList{"Shutdown", u"\u00DCbung"_s} << QStringList{builtIn, "echo"}
        << QStringList{CommandsReadLine()};
}

void TestCommands::readsActionsByTheRules() {
    QFETCH(QByteArray, file);
    QFETCH(QStringList, names);
    QFETCH(QStringList, commands);
    QFETCH(QStringList, infoLines);
    QVERIFY(WriteBytes(m_commandsFile, file));
    RecordingFileContext files;
    files.texts.selectMessages(Language::English);
    ActionList actions;

    ReadCommandsFile(m_commandsFile, actions, files.context);

    QCOMPARE(actions.names(), names);
    QCOMPARE(CommandsOf(actions, names), commands);
    QCOMPARE(files.infoLines, infoLines);
    QVERIFY(files.platform.messageBoxes.isEmpty());
}

void TestCommands::unreadableFileShowsTheBox_data() {
    QTest::addColumn<FileSetup>("setup");
    QTest::addColumn<int>("errorNumber");

    QTest::newRow("missing file") << FileSetup::Missing << ENOENT;
    QTest::newRow("folder") << FileSetup::Folder << EISDIR;
    QTest::newRow("big-endian file") << FileSetup::BigEndian << EINVAL;
}

void TestCommands::unreadableFileShowsTheBox() {
    QFETCH(FileSetup, setup);
    QFETCH(int, errorNumber);
    if (setup == FileSetup::Folder) {
        QVERIFY(QDir().mkdir(m_commandsFile));
    } else if (setup == FileSetup::BigEndian) {
        QVERIFY(WriteBytes(m_commandsFile, QByteArray::fromHex("FE FF 00 61 00 23 00 62")));
    }
    const QByteArray before = FileBytes(m_commandsFile);
    RecordingFileContext files;
    files.texts.selectMessages(Language::English);
    ActionList actions;

    ReadCommandsFile(m_commandsFile, actions, files.context);

    const QString number = ErrorNumberText(errorNumber);
    QCOMPARE(files.platform.messageBoxes.size(), 1);
    QCOMPARE(files.platform.messageBoxes.constFirst().text,
             "English: \n"_L1 + EnglishText(Msg::CommandsOpenFailed) + number +
                 "\n\nDeutsch: \n"_L1 + GermanText(Msg::CommandsOpenFailed) + number);
    QCOMPARE(files.platform.messageBoxes.constFirst().icon, Platform::BoxIcon::Warning);
    QCOMPARE(actions.names(), QStringList{"Shutdown"});
    QVERIFY(files.infoLines.isEmpty());
    // The reader never writes: what was there stays as it was.
    QCOMPARE(QFileInfo::exists(m_commandsFile), setup != FileSetup::Missing);
    QCOMPARE(FileBytes(m_commandsFile), before);
}

void TestCommands::writesTheDefaultFileOnlyIntoAnEmptyFolder_data() {
    QTest::addColumn<QStringList>("filesThere");
    QTest::addColumn<bool>("written");

    QTest::newRow("empty folder") << QStringList() << true;
    QTest::newRow("only names of four characters") << QStringList{"a.tx", "abcd"} << true;
    QTest::newRow("another file") << QStringList{"other.txt"} << false;
    QTest::newRow("a name without dot") << QStringList{"notes"} << false;
    QTest::newRow("the commands file") << QStringList{"Commands.txt"} << false;
}

void TestCommands::writesTheDefaultFileOnlyIntoAnEmptyFolder() {
    QFETCH(QStringList, filesThere);
    QFETCH(bool, written);
    for (const QString &name : filesThere) {
        QVERIFY(WriteBytes(m_commandsFolder + name, "mine # Mine"));
    }
    const QByteArray before = FileBytes(m_commandsFile);

    EnsureCommandsFile(m_commandsFolder, m_commandsFile);

    QCOMPARE(FileBytes(m_commandsFile), written ? DefaultCommandsText().toUtf8() : before);
}

void TestCommands::missingFolderGetsNoFile() {
    const QString folder = m_folder->filePath("missing/");

    EnsureCommandsFile(folder, folder + u"Commands.txt"_s);

    QVERIFY(!QFileInfo::exists(folder));
}

void TestCommands::emptyFolderGivesTheDefaultActions() {
    RecordingFileContext files;
    files.texts.selectMessages(Language::English);
    ActionList actions;

    EnsureCommandsFile(m_commandsFolder, m_commandsFile);
    ReadCommandsFile(m_commandsFile, actions, files.context);

    QCOMPARE(FileBytes(m_commandsFile),
             QByteArray("systemctl hibernate # Hibernate\n"
                        "loginctl terminate-session \"$XDG_SESSION_ID\" # Logoff\n"
                        "systemctl reboot # Reboot"));
    const QStringList names{"Shutdown", "Hibernate", "Logoff", "Reboot"};
    QCOMPARE(actions.names(), names);
    QCOMPARE(CommandsOf(actions, names),
             (QStringList{"systemctl poweroff", "systemctl hibernate",
                          "loginctl terminate-session \"$XDG_SESSION_ID\"", "systemctl reboot"}));
    QCOMPARE(files.infoLines, QStringList{CommandsReadLine()});
    QVERIFY(files.platform.messageBoxes.isEmpty());
    QCOMPARE(
        ActionComboItems(actions, files.texts),
        (names + QStringList{EnglishText(Msg::SeparatorItem), EnglishText(Msg::DirectoryItem)}));
}

void TestCommands::folderWithAnotherFileGivesOnlyTheBuiltInAction() {
    QVERIFY(WriteBytes(m_commandsFolder + u"other.txt"_s, "a # A"));
    RecordingFileContext files;
    files.texts.selectMessages(Language::English);
    ActionList actions;

    EnsureCommandsFile(m_commandsFolder, m_commandsFile);
    ReadCommandsFile(m_commandsFile, actions, files.context);

    QVERIFY(!QFileInfo::exists(m_commandsFile));
    QCOMPARE(files.platform.messageBoxes.size(), 1);
    QVERIFY(files.platform.messageBoxes.constFirst().text.contains(
        EnglishText(Msg::CommandsOpenFailed) + u"2 (No such file or directory)"_s));
    QCOMPARE(ActionComboItems(actions, files.texts),
             (QStringList{"Shutdown", EnglishText(Msg::SeparatorItem),
                          EnglishText(Msg::DirectoryItem)}));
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
    actions.enter(u"Reboot"_s, u"systemctl reboot"_s);

    QCOMPARE(ActionComboItems(actions, texts),
             (QStringList{"Reboot", TextTables::message(Msg::SeparatorItem, language),
                          TextTables::message(Msg::DirectoryItem, language)}));
}

void TestCommands::findsCommandsByTheExactName() {
    ActionList actions;
    actions.enter(u"Reboot"_s, u"systemctl reboot"_s);

    QCOMPARE(actions.FindActionCommand(u"Reboot"_s).value_or(QString()), u"systemctl reboot"_s);
    QVERIFY(!actions.FindActionCommand(u"reboot"_s));
    QVERIFY(!actions.FindActionCommand(u"Reboot "_s));
    QVERIFY(!actions.FindActionCommand(QString()));
}
