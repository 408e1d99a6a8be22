// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FileTestSupport.h"
#include "files/Settings.h"
#include "support/TestMain.h"

#include <QDateTime>
#include <QDir>
#include <QPoint>
#include <QTest>

#include <QObject>
#include <QTemporaryDir>
#include <cerrno>
#include <memory>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#endif

// Checks how the settings file is read, replaced when it cannot be read, and written again. A
// typical test puts bytes at m_path, lets ReadSettingsFile fill a values object and compares three
// things: the values, the returned reading with its findings, and the file on disk. The reading
// keeps two failures apart: replaced says why the file found there gave way to a default file,
// unread says why even that one could not be read. Other tests build the text with
// SettingsFileText or write it with WriteSettingsFile and read it back, so reader and writer have
// to agree on every spelling they share.
class TestSettings : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init();
    void readsValuesByTheRules_data();
    void readsValuesByTheRules();
    void unreadableFileIsReplacedByTheDefaultFile_data();
    void unreadableFileIsReplacedByTheDefaultFile();
    void unwritablePlaceReadsNothing_data();
    void unwritablePlaceReadsNothing();
    void buildsTheFileText_data();
    void buildsTheFileText();
    void writtenValuesReadBackTheSame();
    void readsTheNewerLines_data();
    void readsTheNewerLines();
    void valuesAreWrittenBackAsRead();
    void hostileValuesAreSaidAndReplaced_data();
    void hostileValuesAreSaidAndReplaced();
    void fileOfAnUnreadableFormIsSaidByName_data();
    void fileOfAnUnreadableFormIsSaidByName();
    void pipeInPlaceOfTheFileIsNeverOpened();
    void readsTheScheduleLine_data();
    void readsTheScheduleLine();
    void writtenScheduleReadsBackTheSame();

private:
    // Names a file that init() does not create; a test that writes nothing there starts with a
    // missing file.
    QString m_path;
    std::unique_ptr<QTemporaryDir> m_folder;
};

using namespace Qt::Literals::StringLiterals;

namespace {

// The state a test builds before reading. Missing needs no step of its own, as init() leaves the
// folder empty. The first two can be mended by writing a default file, the last two cannot.
enum class SettingsFileSetup { Missing, BigEndian, FolderIsPlainFile, FileIsFolder };

// The text of a default file, which differs from a file of current values: false is in lower case,
// and the lines WarningTime and KeepAwake are absent. Both still read back as defaults, since a
// missing line leaves its value alone and a HideWhenActive other than True leaves the flag off.
const QString DefaultFileText = u"Language = English\n"
                                u"StartPosition = 0,0\n"
                                u"HideWhenActive = false\n"
                                u"LoopTime = 1\n"_s;
// Differs from the English text in the language line alone; the keys are not translated.
const QString GermanDefaultFileText = u"Language = Deutsch\n"
                                      u"StartPosition = 0,0\n"
                                      u"HideWhenActive = false\n"
                                      u"LoopTime = 1\n"_s;

// Builds a file with the byte order mark FF FE in front. The code units are copied as they lie in
// memory, so the result is little-endian on a little-endian machine: L becomes 4C 00. The size is
// doubled because QString counts units of 16 bits and QByteArray counts bytes.
QByteArray Utf16LittleEndianFile(const QString &text) {
    return QByteArray::fromHex("FF FE") +
           QByteArray(reinterpret_cast<const char *>(text.utf16()), text.size() * 2);
}

} // namespace

void TestSettings::init() {
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_path = m_folder->filePath("Settings.txt");
}

// Each row gives the whole set of expected values. A row about one line therefore also shows that
// the other settings keep their defaults: English, 0,0, false and 1.
void TestSettings::readsValuesByTheRules_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<bool>("hide");
    QTest::addColumn<int>("loopTime");

    const QString english = u"English"_s;
    const QPoint origin(0, 0);
    // The loop time is held within 1 to 60, so 0 and -7 become 1, and 600 becomes 60.
    QTest::newRow("loop time 0") << QByteArray("LoopTime = 0\n") << english << origin << false << 1;
    QTest::newRow("loop time -7") << QByteArray("LoopTime = -7\n") << english << origin << false
                                  << 1;
    QTest::newRow("loop time 600")
        << QByteArray("LoopTime = 600\n") << english << origin << false << 60;
    // The number is larger than 2147483647, the most a 32-bit int holds. It has to count as too
    // large and give 60; a conversion that gave up with 0 would end at 1.
    QTest::newRow("loop time beyond 32 bits")
        << QByteArray("LoopTime = 99999999999\n") << english << origin << false << 60;
    // The number at the start of the text counts and the rest is dropped, so 5s gives 5. Without a
    // number at the start, as in abc, the result is 1.
    QTest::newRow("loop time 5s") << QByteArray("LoopTime = 5s") << english << origin << false << 5;
    QTest::newRow("loop time no number")
        << QByteArray("LoopTime = abc") << english << origin << false << 1;
    // The spelling counts: True switches the flag on, true does not. Blanks around the word are
    // dropped, as the next row shows.
    QTest::newRow("hide flag in lower case")
        << QByteArray("HideWhenActive = true\n") << english << origin << false << 1;
    QTest::newRow("hide flag with blanks")
        << QByteArray("HideWhenActive =  True \n") << english << origin << true << 1;
    // A line can switch the flag on but not off again, so the order matters here in another way
    // than for the language, where the last line wins.
    QTest::newRow("a later False keeps the flag")
        << QByteArray("HideWhenActive = True\nHideWhenActive = False\n") << english << origin
        << true << 1;
    QTest::newRow("position without comma")
        << QByteArray("StartPosition = 100\n") << english << origin << false << 1;
    QTest::newRow("position with blanks and negatives")
        << QByteArray("StartPosition =  -1920 , 15 \n") << english << QPoint(-1920, 15) << false
        << 1;
    // The text behind the first comma is 2,3, of which the leading number 2 is taken, by the same
    // rule that reads 5s as 5.
    QTest::newRow("position split at the first comma")
        << QByteArray("StartPosition = 1,2,3\n") << english << QPoint(1, 2) << false << 1;
    // The blanks before and after the equals sign belong to the form of the line. Without them it
    // is not taken for a language line, and English stays.
    QTest::newRow("language without blanks around =")
        << QByteArray("Language=Deutsch\n") << english << origin << false << 1;
    QTest::newRow("language with blanks")
        << QByteArray("Language =   Deutsch  \n") << u"Deutsch"_s << origin << false << 1;
    // The name is kept as it was spelled, not changed to English, and valuesAreWrittenBackAsRead()
    // relies on that when the file is written.
    QTest::newRow("language in lower case")
        << QByteArray("Language = english\n") << u"english"_s << origin << false << 1;
    QTest::newRow("the later language wins")
        << QByteArray("Language = Deutsch\nLanguage = English\n") << english << origin << false
        << 1;
    // The key has to stand at the very start of the line and in its exact case; otherwise the line
    // is passed over like any unknown one.
    QTest::newRow("line with a leading blank")
        << QByteArray(" Language = Deutsch\n") << english << origin << false << 1;
    QTest::newRow("key in other case")
        << QByteArray("language = Deutsch\n") << english << origin << false << 1;
    QTest::newRow("any order, other lines, CR LF")
        << QByteArray("LoopTime = 7\r\nfoo\r\n\r\nLanguage = Deutsch\r\nStartPosition = 5,6\r\n")
        << u"Deutsch"_s << QPoint(5, 6) << false << 7;
    // The last line has no line end and still counts, so the loop time is 9.
    QTest::newRow("UTF-16 file") << Utf16LittleEndianFile(u"Language = Deutsch\r\nLoopTime = 9"_s)
                                 << u"Deutsch"_s << origin << false << 9;
    QTest::newRow("empty file") << QByteArray() << english << origin << false << 1;
    // Unreadable content is no reason to replace the file: the values stay at their defaults, and
    // the test below expects the file to be untouched.
    QTest::newRow("binary") << QByteArray::fromHex("00 FF 1B 0A 80 3D 0D") << english << origin
                            << false << 1;
}

void TestSettings::readsValuesByTheRules() {
    QFETCH(QByteArray, file);
    QFETCH(QString, language);
    QFETCH(QPoint, position);
    QFETCH(bool, hide);
    QFETCH(int, loopTime);
    QVERIFY(WriteBytes(m_path, file));
    SettingsValues values;

    // The last argument holds the desktop's languages. They matter when a default file has to be
    // written, so an empty list does for a file that can be read.
    const SettingsReading reading = ReadSettingsFile(m_path, values, {});

    QCOMPARE(values.language, language);
    QCOMPARE(values.startPosition, position);
    QCOMPARE(values.hideWhenActive, hide);
    QCOMPARE(values.loopTime, loopTime);
    // One unit of loop time makes four ticks: 5 gives 20, the upper limit 60 gives 240.
    QCOMPARE(values.loopTicks(), 4 * loopTime);
    QVERIFY(!reading.replaced);
    QVERIFY(!reading.unread);
    // Reading must leave the file as it is, byte for byte, even where a value was corrected on the
    // way in.
    QCOMPARE(ReadWholeFile(m_path), file);
}

void TestSettings::unreadableFileIsReplacedByTheDefaultFile_data() {
    QTest::addColumn<SettingsFileSetup>("setup");
    QTest::addColumn<int>("errorNumber");

    QTest::newRow("missing file") << SettingsFileSetup::Missing << ENOENT;
    QTest::newRow("big-endian file") << SettingsFileSetup::BigEndian << EINVAL;
}

// Reading repairs the place by itself: it writes a default file and then takes the values from it,
// so the caller goes on with settings that match the disk.
void TestSettings::unreadableFileIsReplacedByTheDefaultFile() {
    QFETCH(SettingsFileSetup, setup);
    QFETCH(int, errorNumber);
    if (setup == SettingsFileSetup::BigEndian) {
        QVERIFY(WriteBytes(m_path, QByteArray::fromHex("FE FF 00 4C")));
    }
    SettingsValues values;
    // A position other than the default, planted to show that the values of the new file replace
    // what the object held before.
    values.startPosition = QPoint(3, 4);

    // There is no French, so fr-FR is passed over; de-AT is matched by its language and gives
    // Deutsch, ahead of the later en-GB.
    const SettingsReading reading =
        ReadSettingsFile(m_path, values, {u"fr-FR"_s, u"de-AT"_s, u"en-GB"_s});

    // In the first of the desktop's languages that Vantorel has.
    QCOMPARE(ReadWholeFile(m_path), TextFileBytes(GermanDefaultFileText));
    QCOMPARE(reading.replaced, (FileFinding{Msg::SettingsOpenFailed, {}, errorNumber}));
    QVERIFY(!reading.unread);
    // A missing file is reported through replaced alone. A big-endian file gets a finding besides,
    // since there was a file of the user's that is now gone.
    QList<FileFinding> findings;
    if (setup == SettingsFileSetup::BigEndian) {
        findings.append({Msg::SettingsBigEndian, {QDir::toNativeSeparators(m_path)}});
    }
    QCOMPARE(reading.findings, findings);
    QCOMPARE(values.language, u"Deutsch"_s);
    QCOMPARE(values.startPosition, QPoint(0, 0));
}

void TestSettings::unwritablePlaceReadsNothing_data() {
    QTest::addColumn<SettingsFileSetup>("setup");
    QTest::addColumn<int>("errorNumber");

    // In both rows no default file can be written: the path leads through a plain file in the
    // first, and a folder occupies the file's place in the second.
    QTest::newRow("settings folder is a plain file")
        << SettingsFileSetup::FolderIsPlainFile << PathThroughFileError;
    QTest::newRow("settings file is a folder")
        << SettingsFileSetup::FileIsFolder << FolderAsFileError;
}

// When the default file cannot be written either, replaced and unread carry the same error, and
// the values stay as the caller had them. That is unlike a successful replacement, which
// overwrites them.
void TestSettings::unwritablePlaceReadsNothing() {
    QFETCH(SettingsFileSetup, setup);
    QFETCH(int, errorNumber);
    const QString place = m_folder->filePath("_Settings");
    QString path = place;
    if (setup == SettingsFileSetup::FolderIsPlainFile) {
        QVERIFY(WriteBytes(place, "kept"));
        path += u"/Settings.txt"_s;
    } else {
        QVERIFY(QDir().mkdir(place));
    }
    SettingsValues values;
    // Differs from the default of 1, so values reset to their defaults would be noticed.
    values.loopTime = 9;

    const SettingsReading reading = ReadSettingsFile(path, values, {});

    QCOMPARE(reading.replaced, (FileFinding{Msg::SettingsOpenFailed, {}, errorNumber}));
    QCOMPARE(reading.unread, (FileFinding{Msg::SettingsOpenFailed, {}, errorNumber}));
    QVERIFY(reading.findings.isEmpty());
    QCOMPARE(values.loopTime, 9);
    // What stands in the way must survive. The folder is empty and would be easy to delete to make
    // room, so it is checked to be still there.
    if (setup == SettingsFileSetup::FolderIsPlainFile) {
        QCOMPARE(ReadWholeFile(place), QByteArray("kept"));
    } else {
        QVERIFY(QFileInfo(place).isDir());
    }
}

void TestSettings::buildsTheFileText_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<bool>("hide");
    QTest::addColumn<int>("loopTime");
    QTest::addColumn<bool>("useDefaults");
    QTest::addColumn<QPoint>("windowPosition");
    QTest::addColumn<QString>("text");

    QTest::newRow("default file") << u"English"_s << false << 1 << true << QPoint(0, 0)
                                  << DefaultFileText;
    // With useDefaults set, the hide flag true, the loop time 9 and the position 5,5 are ignored;
    // the language is the one value taken over.
    QTest::newRow("default file takes only the language")
        << u"Deutsch"_s << true << 9 << true << QPoint(5, 5)
        << u"Language = Deutsch\nStartPosition = 0,0\nHideWhenActive = false\nLoopTime = 1\n"_s;
    // Without useDefaults the flags are written as True and False, the spelling that the reader
    // acts on. The warning time and KeepAwake appear with their defaults, as the test does not set
    // them.
    QTest::newRow("current values")
        << u"Deutsch"_s << false << 5 << false << QPoint(412, -3)
        << u"Language = Deutsch\nStartPosition = 412,-3\nHideWhenActive = False\nLoopTime = 5\n"
           u"WarningTime = 60\nKeepAwake = True\n"_s;
    QTest::newRow("hide flag set")
        << u"English"_s << true << 60 << false << QPoint(-1920, 0)
        << u"Language = English\nStartPosition = -1920,0\nHideWhenActive = True\nLoopTime = 60\n"
           u"WarningTime = 60\nKeepAwake = True\n"_s;
}

// The position comes from the argument, not from values.startPosition, which the test leaves at
// its default.
void TestSettings::buildsTheFileText() {
    QFETCH(QString, language);
    QFETCH(bool, hide);
    QFETCH(int, loopTime);
    QFETCH(bool, useDefaults);
    QFETCH(QPoint, windowPosition);
    QFETCH(QString, text);
    SettingsValues values;
    values.language = language;
    values.hideWhenActive = hide;
    values.loopTime = loopTime;

    QCOMPARE(SettingsFileText(values, useDefaults, windowPosition), text);
}

// The values differ from their defaults, for example 17 instead of 1 and 90 instead of 60, so a
// line that was not written or not understood would show.
void TestSettings::writtenValuesReadBackTheSame() {
    SettingsValues values;
    values.language = u"Deutsch"_s;
    values.hideWhenActive = true;
    values.loopTime = 17;
    values.warningTime = 90;
    values.keepAwake = false;
    // The result is an error number, 0 for success. The position given here is the one that
    // startPosition holds after reading.
    QCOMPARE(WriteSettingsFile(m_path, values, false, QPoint(-1920, 15)), 0);
    Settings settings;

    const SettingsReading reading = ReadSettingsFile(m_path, settings.values, {});

    QCOMPARE(settings.values.language, values.language);
    QCOMPARE(settings.values.startPosition, QPoint(-1920, 15));
    QCOMPARE(settings.values.hideWhenActive, true);
    QCOMPARE(settings.values.loopTime, 17);
    QCOMPARE(settings.values.warningTime, 90);
    QCOMPARE(settings.values.keepAwake, false);
}

// Without their lines the settings are 60 and true, so older files go on working. The warning time
// is held within 0 and 86400, the seconds of a day: -5 gives 0, 999999 gives 86400.
void TestSettings::readsTheNewerLines_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("warningTime");
    QTest::addColumn<bool>("keepAwake");

    QTest::newRow("a file of an earlier version")
        << QByteArray("Language = English\n") << 60 << true;
    QTest::newRow("warning off") << QByteArray("WarningTime = 0\n") << 0 << true;
    QTest::newRow("warning 30 s") << QByteArray("WarningTime = 30\n") << 30 << true;
    QTest::newRow("warning below 0") << QByteArray("WarningTime = -5\n") << 0 << true;
    QTest::newRow("warning beyond a day") << QByteArray("WarningTime = 999999\n") << 86400 << true;
    // KeepAwake is on by default, so here it is the exact word False that changes something. The
    // lower-case false of the next row is not recognised and leaves it on.
    QTest::newRow("sleep allowed") << QByteArray("KeepAwake = False\n") << 60 << false;
    QTest::newRow("other spelling keeps the default")
        << QByteArray("KeepAwake = false\n") << 60 << true;
}

void TestSettings::readsTheNewerLines() {
    QFETCH(QByteArray, file);
    QFETCH(int, warningTime);
    QFETCH(bool, keepAwake);
    QVERIFY(WriteBytes(m_path, file));
    Settings settings;

    const SettingsReading reading = ReadSettingsFile(m_path, settings.values, {});

    QCOMPARE(settings.values.warningTime, warningTime);
    QCOMPARE(settings.values.keepAwake, keepAwake);
}

// Writing takes the values in use, not the text of the old file: english keeps its small letter,
// while the unrecognised true has left the flag off and comes out as False.
void TestSettings::valuesAreWrittenBackAsRead() {
    QVERIFY(WriteBytes(m_path, "Language = english\nHideWhenActive = true\n"));
    Settings settings;

    const SettingsReading reading = ReadSettingsFile(m_path, settings.values, {});

    QCOMPARE(SettingsFileText(settings.values, false, QPoint(0, 0)),
             u"Language = english\nStartPosition = 0,0\nHideWhenActive = False\nLoopTime = 1\n"
             u"WarningTime = 60\nKeepAwake = True\n"_s);
}

void TestSettings::hostileValuesAreSaidAndReplaced_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("language");
    QTest::addColumn<int>("warningTime");
    QTest::addColumn<int>("loopTime");
    QTest::addColumn<QString>("line");

    // The bytes are joined on through fromHex because a QByteArray made from a plain C string
    // would end at the NUL.
    QTest::newRow("a language with bytes of no text and a NUL")
        << QByteArray("Language = English") + QByteArray::fromHex("FFFE00") + "X\n"
        << u"English"_s << 60 << 1
        << u"The setting Language in the settings file cannot be read; English is used instead."_s;
    // Plain letters, refused for their number alone: the name must not reach the values or the
    // file written on closing.
    QTest::newRow("a language as long as a page")
        << "Language = " + QByteArray(4096, 'E') + "\n"
        << u"English"_s << 60 << 1
        << u"The setting Language in the settings file cannot be read; English is used instead."_s;
    // The message quotes the number as it stands in the file, while the value used is the upper
    // limit.
    QTest::newRow("a warning time beyond 32 bits")
        << QByteArray("Language = English\nWarningTime = 99999999999\n") << u"English"_s << 86400
        << 1
        << u"The setting WarningTime = 99999999999 in the settings file lies outside 0 to 86400; "
           u"86400 is used instead."_s;
    // Lines are counted from 1, with the unreadable one included. Reading goes on behind it, so
    // the loop time 3 of the third line still counts.
    QTest::newRow("a line of NUL bytes")
        << QByteArray("Language = English\n") + QByteArray(16, '\0') + "\nLoopTime = 3\n"
        << u"English"_s << 60 << 3
        << u"Line 2 of the settings file holds no readable text and was left out."_s;
    // The message comes in the language that the file itself sets. The megabyte line is reported
    // by its number, and its content is not repeated.
    QTest::newRow("a line of a megabyte, said in German")
        << "Language = Deutsch\nWarningTime = 30\n" + QByteArray(1024 * 1024, 'x') + "\n"
        << u"Deutsch"_s << 30 << 1
        << u"Zeile 3 der Settings-Datei enthält keinen lesbaren Text und wurde ausgelassen."_s;
    QTest::newRow("a loop time of 0, said in German")
        << QByteArray("Language = Deutsch\nLoopTime = 0\n") << u"Deutsch"_s << 60 << 1
        << u"Die Einstellung LoopTime = 0 in der Settings-Datei liegt außerhalb von 1 bis 60; "
           u"stattdessen gilt 1."_s;
}

// What cannot be read, or lies outside what makes sense, is said once in the user's words and
// replaced; closing writes the replacement, never the value as read.
void TestSettings::hostileValuesAreSaidAndReplaced() {
    QFETCH(QByteArray, file);
    QFETCH(QString, language);
    QFETCH(int, warningTime);
    QFETCH(int, loopTime);
    QFETCH(QString, line);
    QVERIFY(WriteBytes(m_path, file));
    Settings settings;

    const SettingsReading reading = ReadSettingsFile(m_path, settings.values, {});

    QCOMPARE(settings.values.language, language);
    QCOMPARE(settings.values.warningTime, warningTime);
    QCOMPARE(settings.values.loopTime, loopTime);
    // Counts this one message, so other findings may stand beside it but the same one must not
    // come twice. The texts are made in the expected language, as the wording depends on it.
    QCOMPARE(FindingTexts(reading.findings, LanguageOf(language)).count(line), 1);
    QVERIFY(SettingsFileText(settings.values, false, QPoint(0, 0))
                .startsWith(u"Language = "_s + language + u'\n'));
}

void TestSettings::fileOfAnUnreadableFormIsSaidByName_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("line"); // %1 for the file
    QTest::addColumn<int>("loopTime");

    // The length is given because the bytes begin with a NUL, at which a plain C string would
    // already end.
    QTest::newRow("UTF-16 big-endian")
        << QByteArray::fromHex("FEFF") + QByteArray("\0L\0a\0n\0g", 8)
        << u"The settings file %1 is written in UTF-16 big-endian, which Vantorel cannot read. It "
           u"is replaced by a file with the default settings."_s
        << 1;
    // With no LF in it the whole file is a single line, so LoopTime = 5 is not seen as a setting
    // and the loop time stays 1.
    QTest::newRow("lines ending in CR alone")
        << QByteArray("Language = English\rLoopTime = 5\r")
        << u"The lines of the settings file %1 end in a carriage return alone (CR), which Vantorel "
           u"does not take for the end of a line. The settings it could not read keep their "
           u"defaults, and closing writes the file anew with the settings in use."_s
        << 1;
    // The LF ends the language line properly, so German is in force. The second line starts with
    // LoopTime = 5, and what follows the number, the CR and the warning time with it, is dropped:
    // the loop time is 5.
    QTest::newRow("a CR alone in one line, said in German")
        << QByteArray("Language = Deutsch\nLoopTime = 5\rWarningTime = 30\n")
        << u"Die Zeilen der Settings-Datei %1 enden mit einem bloßen Wagenrücklauf (CR), den "
           u"Vantorel nicht als Zeilenende nimmt. Die Einstellungen, die es nicht lesen konnte, "
           u"behalten ihre Standardwerte, und beim Beenden wird die Datei mit den geltenden "
           u"Einstellungen neu geschrieben."_s
        << 5;
}

// A file that is there but cannot be read as it is: the list names it and says what becomes of
// it, before the settings are read.
void TestSettings::fileOfAnUnreadableFormIsSaidByName() {
    QFETCH(QByteArray, file);
    QFETCH(QString, line);
    QFETCH(int, loopTime);
    QVERIFY(WriteBytes(m_path, file));
    Settings settings;

    const SettingsReading reading = ReadSettingsFile(m_path, settings.values, {});

    const QString said = line.arg(QDir::toNativeSeparators(m_path));
    // Before the findings of the lines.
    QCOMPARE(FindingTexts(reading.findings, LanguageOf(settings.values.language)).indexOf(said), 0);
    // Tells the two outcomes apart: 1 where the loop time could not be read, 5 where its line
    // began properly.
    QCOMPARE(settings.values.loopTime, loopTime);
}

// A pipe would block its reader until something writes into it: it is replaced unread.
void TestSettings::pipeInPlaceOfTheFileIsNeverOpened() {
#ifdef Q_OS_WIN
    QSKIP("Windows has no named pipes in its folders");
#else
    // Works because init() leaves the path free. Opening the pipe for reading would make the test
    // hang rather than fail.
    QCOMPARE(::mkfifo(QFile::encodeName(m_path).constData(), 0600), 0);
    Settings settings;

    const SettingsReading reading = ReadSettingsFile(m_path, settings.values, {});

    // The error is the same EINVAL as for a big-endian file, but without a finding. The default
    // file is English, as no desktop language was passed.
    QCOMPARE(reading.replaced, (FileFinding{Msg::SettingsOpenFailed, {}, EINVAL}));
    QVERIFY(reading.findings.isEmpty());
    QCOMPARE(ReadWholeFile(m_path), TextFileBytes(DefaultFileText));
#endif
}

// A schedule line holds the days, the time of day, the moment of the next occurrence and the
// action, which runs to the end of the line and may contain blanks.
void TestSettings::readsTheScheduleLine_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("schedule"); // empty for none
    QTest::addColumn<QString>("occurrence");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("wake");

    QTest::newRow("a file of an earlier version")
        << QByteArray("Language = English\nKeepAwake = True\n") << QString() << QString()
        << QString() << false;
    QTest::newRow("weekdays") << QByteArray(
                                     "Schedule = Mon-Fri 18:00:00 2027-01-04T17:00:00Z Shutdown\n")
                              << u"Mon-Fri 18:00:00"_s << u"2027-01-04T17:00:00Z"_s << u"Shutdown"_s
                              << false;
    // The moment is converted to UTC: 23:30 at an offset of one hour is 22:30Z. Blanks before the
    // action are dropped, those inside it are kept, and the CR does not become part of it.
    QTest::newRow("an action with blanks, an offset")
        << QByteArray("Schedule = daily 23:30:00 2027-01-04T23:30:00+01:00   Back up  now\r\n")
        << u"daily 23:30:00"_s << u"2027-01-04T22:30:00Z"_s << u"Back up  now"_s << false;
    // A schedule is taken whole or not at all: a missing action, unknown days or an unreadable
    // moment each leave no schedule.
    QTest::newRow("no action") << QByteArray("Schedule = daily 23:30:00 2027-01-04T22:30:00Z\n")
                               << QString() << QString() << QString() << false;
    QTest::newRow("no such days")
        << QByteArray("Schedule = Someday 23:30:00 2027-01-04T22:30:00Z Shutdown\n") << QString()
        << QString() << QString() << false;
    QTest::newRow("no moment") << QByteArray("Schedule = daily 23:30:00 tomorrow Shutdown\n")
                               << QString() << QString() << QString() << false;
    // The lines may come in any order.
    QTest::newRow("woken for it")
        << QByteArray("ScheduleWake = True\n"
                      "Schedule = Mon-Fri 18:00:00 2027-01-04T17:00:00Z Shutdown\n")
        << u"Mon-Fri 18:00:00"_s << u"2027-01-04T17:00:00Z"_s << u"Shutdown"_s << true;
    // The wake line is judged by itself: yes is not True and leaves waking off, but the schedule
    // stays.
    QTest::newRow("a wake of no known form")
        << QByteArray("Schedule = Mon-Fri 18:00:00 2027-01-04T17:00:00Z Shutdown\n"
                      "ScheduleWake = yes\n")
        << u"Mon-Fri 18:00:00"_s << u"2027-01-04T17:00:00Z"_s << u"Shutdown"_s << false;
}

void TestSettings::readsTheScheduleLine() {
    QFETCH(QByteArray, file);
    QFETCH(QString, schedule);
    QFETCH(QString, occurrence);
    QFETCH(QString, action);
    QFETCH(bool, wake);
    QVERIFY(WriteBytes(m_path, file));
    Settings settings;

    ReadSettingsFile(m_path, settings.values, {});

    // Without a schedule the remaining columns hold nothing to compare, so the test ends here.
    if (schedule.isEmpty()) {
        QVERIFY(!settings.values.schedule);
        return;
    }
    QVERIFY(settings.values.schedule);
    QCOMPARE(WeeklyScheduleText(settings.values.schedule->schedule), schedule);
    // The occurrence is kept as seconds since the epoch and turned into UTC text, so that the
    // result does not depend on the time zone of the machine.
    QCOMPARE(QDateTime::fromSecsSinceEpoch(settings.values.schedule->occurrence, Qt::UTC)
                 .toString(Qt::ISODate),
             occurrence);
    QCOMPARE(settings.values.schedule->action, action);
    QCOMPARE(settings.values.scheduleWake, wake);
}

void TestSettings::writtenScheduleReadsBackTheSame() {
    SettingsValues values;
    // The days are bits with Monday lowest: 0x15 is 1 + 4 + 16, which gives Mon, Wed and Fri. The
    // time 6, 5, 4 is written with leading zeros, and 1800000000 seconds are 2027-01-15T08:00:00Z.
    values.schedule = KeptSchedule{{0x15, {6, 5, 4}}, 1'800'000'000, u"Back up now"_s};
    values.scheduleWake = true;
    // The schedule and its wake line stand at the end of the text, in this order.
    QVERIFY(SettingsFileText(values, false, {})
                .endsWith(u"\nSchedule = Mon,Wed,Fri 06:05:04 2027-01-15T08:00:00Z Back up now\n"
                          u"ScheduleWake = True\n"_s));
    // The default file has no schedule.
    QVERIFY(!SettingsFileText(values, true, {}).contains(u"Schedule"_s));
    QCOMPARE(WriteSettingsFile(m_path, values, false, {}), 0);
    Settings settings;

    ReadSettingsFile(m_path, settings.values, {});

    // Compares the whole schedule at once, so the days, time, moment and action must all survive
    // the way through the file.
    QCOMPARE(settings.values.schedule, values.schedule);
    QCOMPARE(settings.values.scheduleWake, true);
}

VANTOREL_TEST_CLASS(TestSettings)

#include "tst_Settings.moc"
