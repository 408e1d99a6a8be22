// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/SessionHarness.h"
#include "support/SystemForms.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QObject>
#include <QTest>

// Start-up: the working folder's own folders and files, what an earlier run left behind, and
// what start-up says of them, in the list or in one message box.
class TestStartUp : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void createsTheFourFoldersInAnEmptyWorkingFolder();
    void secondStartCreatesNothingNew();
    void plainFileOfAFolderNameCountsAsPresent();
    void deferredSettingsMessageComesBeforeTheSuccessLine();
    void interruptedSavesAreClearedAtStart();
    void missingCommandsFileIsWrittenAfterTheBox();
    void readOnlyWorkingFolderGivesOneBox();
    void plainFileInPlaceOfAFolderGivesOneBox_data();
    void plainFileInPlaceOfAFolderGivesOneBox();
    void laterLanguageLineSelectsItsRow();
    void settingsFindingsAreSaidInTheFilesLanguage();
    void unreadableSettingsPlaceGivesTheBoxAndTheLineAtTheFirstTick();
    void unreadableCommandsFileGivesTheBoxAndNoLine();
    void failedExportRemovalIsALine();
};

using namespace Qt::Literals::StringLiterals;

namespace {

// Every path below the folder with its size and modification time.
QStringList Snapshot(const QString &folder) {
    QStringList entries;
    // Hidden is needed to see names that begin with a dot, so that a stray temporary file of that
    // kind would show up too.
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        // The modification time gives away a file that was written again with the same content,
        // which path and size alone would miss.
        entries.append(info.filePath() + QLatin1Char(' ') + QString::number(info.size()) +
                       QLatin1Char(' ') + QString::number(info.lastModified().toMSecsSinceEpoch()));
    }
    // QDirIterator promises no order, so two snapshots can be compared only once they are sorted.
    entries.sort();
    return entries;
}

// Makes three of the four folders, so that a test can put files or obstacles in them before the
// start. _Help is left for start-up to create.
void MakeFolders(const SessionHarness &harness) {
    for (const QString &folder : {u"_Exports"_s, u"_Settings"_s, u"_Commands"_s}) {
        QVERIFY(QDir(harness.workingFolder).mkdir(folder));
    }
}

} // namespace

void TestStartUp::createsTheFourFoldersInAnEmptyWorkingFolder() {
    SessionHarness harness;
    for (const char *folder : {"_Exports", "_Help", "_Settings", "_Commands"}) {
        QVERIFY2(QFileInfo(harness.path(QString::fromLatin1(folder))).isDir(), folder);
    }
    QVERIFY(QFileInfo::exists(harness.path(u"_Settings/Settings.txt"_s)));
    QVERIFY(QFileInfo::exists(harness.path(u"_Commands/Commands.txt"_s)));
}

void TestStartUp::secondStartCreatesNothingNew() {
    SessionHarness harness;
    // The first session has to be gone before the snapshot. Anything it still wrote at its end
    // would otherwise look like the work of the second start.
    harness.session.reset();
    const QStringList before = Snapshot(harness.workingFolder);
    harness.start();
    QCOMPARE(Snapshot(harness.workingFolder), before);
}

void TestStartUp::plainFileOfAFolderNameCountsAsPresent() {
    // NotStarted holds the session back until start(), so the folder can be prepared first. A
    // plain SessionHarness has already started when its constructor returns.
    SessionHarness harness{SessionHarness::NotStarted{}};
    harness.writeFile(u"_Exports"_s, "not a folder");
    harness.start();
    QVERIFY(QFileInfo(harness.path(u"_Exports"_s)).isFile());
    QVERIFY(QFileInfo(harness.path(u"_Help"_s)).isDir());
}

void TestStartUp::deferredSettingsMessageComesBeforeTheSuccessLine() {
    SessionHarness harness;
    // A copy, because the harness goes on collecting and the size is compared again after the
    // tick.
    const QStringList lines = harness.infoLines;
    // Guards the three index accesses below: a shorter list fails here instead of being read past
    // its end.
    QVERIFY(lines.size() >= 3);
    QVERIFY2(lines[0].startsWith("English: Attention, the settings-file could not be opened."),
             qPrintable(lines[0]));
    QVERIFY(lines[0].contains("\nDeutsch: Achtung, die Settings-Datei"));
    // Error 2 is given because the working folder is new and has no settings file yet. The message
    // comes in both languages, and the German half is the last.
    QVERIFY(lines[0].endsWith("war: 2 (No such file or directory)"));
    QCOMPARE(lines[1], "The settings-file was successfully opened and read.");
    QCOMPARE(lines[2], "The commands-file was successfully opened and read.");
    // The first tick does not repeat a message that was already shown.
    harness.ticks(1);
    QCOMPARE(harness.infoLines.size(), lines.size());
}

void TestStartUp::interruptedSavesAreClearedAtStart() {
    SessionHarness harness{SessionHarness::NotStarted{}};
    MakeFolders(harness);
    // What a save leaves behind when it is cut short: the name of a file the program writes, in
    // the folder it belongs to, with a dot and six more letters.
    const QStringList leftovers{u"_Settings/Settings.txt.xpoJlM"_s,
                                u"_Commands/Commands.txt.AbCdEf"_s,
                                u"_Exports/2024-03-05_15.30.01 ExecutedActions.txt.QwErTy"_s};
    // Near misses that must stay. "backup" also has six letters, so the length of the ending is
    // not enough to go by. notes.txt is no file of the program, Settings.txt does not belong in
    // _Commands, and the last one lies in the working folder itself.
    const QStringList usersFiles{u"_Settings/Settings.txt.backup"_s, u"_Exports/notes.txt.QwErTy"_s,
                                 u"_Commands/Settings.txt.xpoJlM"_s, u"Settings.txt.xpoJlM"_s};
    for (const QString &file : leftovers + usersFiles) {
        harness.writeFile(file, "x");
    }

    harness.start();

    for (const QString &file : leftovers) {
        QVERIFY2(!QFileInfo::exists(harness.path(file)), qPrintable(file));
    }
    for (const QString &file : usersFiles) {
        QVERIFY2(QFileInfo::exists(harness.path(file)), qPrintable(file));
    }
}

void TestStartUp::missingCommandsFileIsWrittenAfterTheBox() {
    SessionHarness harness{SessionHarness::NotStarted{}};
    MakeFolders(harness);
    // Another file makes _Commands a folder in use that lacks its Commands.txt. With an empty
    // _Commands, as in settingsFindingsAreSaidInTheFilesLanguage, no box appears.
    harness.writeFile(u"_Commands/other.txt"_s, "echo other # Other");

    bool missingWhileTheBoxWasOpen = false;
    // The fake platform calls this while the box counts as open. Checking after start() would be
    // too late to tell whether the file came before or after the message.
    harness.platform.duringMessageBox = [&] {
        missingWhileTheBoxWasOpen = !QFileInfo::exists(harness.path(u"_Commands/Commands.txt"_s));
    };

    harness.start();

    QVERIFY(missingWhileTheBoxWasOpen);
    QCOMPARE(harness.platform.messageBoxes.size(), 1);
    QVERIFY(harness.platform.messageBoxes[0].text.contains(
        u"A new one will be created now. The error code was: 2 (No such file or directory)"_s));
    QVERIFY(QFileInfo(harness.path(u"_Commands/Commands.txt"_s)).isFile());
    // The six actions, a separator of 30 dashes and the entry for the folder. "Other" is not among
    // them: the commands of other.txt do not enter the list.
    QCOMPARE(harness.session->actionItems(),
             (QStringList{"Shutdown", "Suspend", "Lock", "Hibernate", "Logoff", "Reboot",
                          QString(30, u'-'), "Open Vantorel Directory"}));
    QVERIFY(harness.infoLines.contains("The commands-file was successfully opened and read."));
}

void TestStartUp::readOnlyWorkingFolderGivesOneBox() {
    // Permission bits do not hold back a user such as root. The start would then succeed in
    // writing, and there would be no box to check.
    if (const char *reason = WhyPermissionBitsStopNothing()) {
        QSKIP(reason);
    }
    SessionHarness harness{SessionHarness::NotStarted{}};
    const QString working = harness.workingFolder;
    // Reading and entering stay allowed and only writing is taken away, so start-up can look into
    // the folder but create nothing in it.
    QVERIFY(QFile::setPermissions(working, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    harness.start();
    // Given back before the first check on the outcome, because a failing check leaves the test at
    // once and the folder would stay write-protected.
    QVERIFY(QFile::setPermissions(working, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ExeOwner));

    QCOMPARE(harness.platform.messageBoxes.size(), 1);
    const QString box = harness.platform.messageBoxes[0].text;
    QCOMPARE(harness.platform.messageBoxes[0].icon, Platform::BoxIcon::Warning);
    for (const QString &folder : {u"_Exports"_s, u"_Settings"_s, u"_Commands"_s}) {
        const QString path = working + u'/' + folder;
        QVERIFY2(box.contains(u"the folder "_s + path +
                              u" cannot be created or written to, so nothing can be saved in it. "
                              u"The error code was: 13 (Permission denied)"_s),
                 qPrintable(box));
        QVERIFY(box.contains(u"der Ordner "_s + path));
    }
    // The commands file is missing here too, but it cannot be written, so the box must not promise
    // a new one as it does in missingCommandsFileIsWrittenAfterTheBox.
    QVERIFY(!box.contains(u"will be created now"_s));
    // The actions are still on offer although neither folders nor files could be made.
    QCOMPARE(harness.session->actionItems().constFirst(), "Shutdown");
}

// Qt Test runs the function of the same name without _data once for each row, here with one of the
// three folders blocked at a time.
void TestStartUp::plainFileInPlaceOfAFolderGivesOneBox_data() {
    QTest::addColumn<QString>("folder");

    QTest::newRow("exports") << u"_Exports"_s;
    QTest::newRow("settings") << u"_Settings"_s;
    QTest::newRow("commands") << u"_Commands"_s;
}

void TestStartUp::plainFileInPlaceOfAFolderGivesOneBox() {
    QFETCH(QString, folder);
    SessionHarness harness{SessionHarness::NotStarted{}};
    harness.writeFile(folder, "not a folder");

    harness.start();

    QCOMPARE(harness.platform.messageBoxes.size(), 1);
    const QString box = harness.platform.messageBoxes[0].text;
    QVERIFY2(box.startsWith(u"English: \nAttention, the folder "_s + harness.path(folder) +
                            u" cannot be created or written"_s),
             qPrintable(box));
    // Two, because the box gives the reason once in English and once in German. A higher count
    // would mean that the same obstacle was reported again, for instance for the file inside the
    // folder.
    QCOMPARE(box.count(u"20 (Not a directory)"_s), 2);
    QVERIFY(QFileInfo(harness.path(folder)).isFile());
}

void TestStartUp::laterLanguageLineSelectsItsRow() {
    SessionHarness harness{SessionHarness::NotStarted{}};
    MakeFolders(harness);
    // The language stands on the second line, so reading must not stop at, or expect it on, the
    // first.
    harness.writeFile(u"_Settings/Settings.txt"_s, "LoopTime = 5\nLanguage = Deutsch\n");

    harness.start();

    // The expected text ends in a space, which the English line does not have; the comparison is
    // exact.
    QCOMPARE(harness.infoLines.constFirst(),
             QString::fromUtf8("Die Settings-Datei wurde erfolgreich geöffnet und gelesen. "));
    QCOMPARE(harness.session->actionItems().constLast(),
             QString::fromUtf8("Öffne das Vantorel Verzeichnis"));
}

// Each finding comes before the success line, in the language of the file's last language line,
// and so does the start in the record.
void TestStartUp::settingsFindingsAreSaidInTheFilesLanguage() {
    SessionHarness harness{SessionHarness::NotStarted{}};
    MakeFolders(harness);
    harness.writeFile(u"_Settings/Settings.txt"_s,
                      "Language = English\nLoopTime = 0\nLanguage = Deutsch\n" +
                          QByteArray(16, '\0') + '\n');

    harness.start();

    QCOMPARE(harness.infoLines.mid(0, 3),
             (QStringList{u"Die Einstellung LoopTime = 0 in der Settings-Datei liegt außerhalb von "
                          u"1 bis 60; stattdessen gilt 1."_s,
                          u"Zeile 4 der Settings-Datei enthält keinen lesbaren Text und wurde "
                          u"ausgelassen."_s,
                          u"Die Settings-Datei wurde erfolgreich geöffnet und gelesen. "_s}));
    QVERIFY(harness.session->record().text().endsWith(u": Start der Vantorel Anwendung.\n"_s));
    QVERIFY(harness.platform.messageBoxes.isEmpty());
}

void TestStartUp::unreadableSettingsPlaceGivesTheBoxAndTheLineAtTheFirstTick() {
    SessionHarness harness{SessionHarness::NotStarted{}};
    MakeFolders(harness);
    // A folder in the file's place cannot be opened as a file, whoever runs the test, so no skip
    // is needed as with permission bits. mkdir() makes no parent folders, which is why MakeFolders
    // comes first.
    QVERIFY(QDir().mkdir(harness.path(u"_Settings/Settings.txt"_s)));

    harness.start();

    QCOMPARE(harness.platform.messageBoxes.size(), 1);
    const QString box = harness.platform.messageBoxes[0].text;
    QVERIFY2(box.startsWith(u"English: \nAttention, the settings-file could not be opened."_s),
             qPrintable(box));
    QVERIFY(box.contains(u"\n\nDeutsch: \nAchtung, die Settings-Datei"_s));
    QCOMPARE(harness.platform.messageBoxes[0].icon, Platform::BoxIcon::Warning);
    // Nothing was read: no success line, no start in the record; the commands are read.
    QCOMPARE(harness.infoLines,
             QStringList{u"The commands-file was successfully opened and read."_s});
    QVERIFY(harness.session->record().text().isEmpty());

    harness.ticks(1);

    QCOMPARE(harness.infoLines.size(), 2);
    // The line puts each language's text right after its name and parts the two with a single line
    // break. The box above has a break after the name and an empty line between the languages.
    QVERIFY(harness.infoLines[1].startsWith(u"English: Attention, the settings-file"_s));
    QVERIFY(harness.infoLines[1].contains(u".\nDeutsch: Achtung, die Settings-Datei"_s));
}

void TestStartUp::unreadableCommandsFileGivesTheBoxAndNoLine() {
    SessionHarness harness{SessionHarness::NotStarted{}};
    MakeFolders(harness);
    // The name is taken by a folder, so the file is neither readable nor replaceable, unlike one
    // that is merely missing.
    QVERIFY(QDir().mkdir(harness.path(u"_Commands/Commands.txt"_s)));

    harness.start();

    QCOMPARE(harness.platform.messageBoxes.size(), 1);
    const QString box = harness.platform.messageBoxes[0].text;
    QVERIFY2(box.startsWith(u"English: \n"_s), qPrintable(box));
    QVERIFY(!box.contains(u"will be created now"_s));
    QVERIFY(!harness.infoLines.contains(u"The commands-file was successfully opened and read."_s));
    // Start-up must leave the folder alone and not clear it away to make room for a new file.
    QVERIFY(QFileInfo(harness.path(u"_Commands/Commands.txt"_s)).isDir());
    QCOMPARE(harness.session->actionItems().constFirst(), u"Shutdown"_s);
}

void TestStartUp::failedExportRemovalIsALine() {
    if (const char *reason = WhyPermissionBitsStopNothing()) {
        QSKIP(reason);
    }
    SessionHarness harness{SessionHarness::NotStarted{}};
    MakeFolders(harness);
    // The name carries a date more than three years before the fake clock's 2023-09-27, while the
    // file itself is written just now.
    const QString name = u"2020-01-01_10.00.00 ExecutedActions.txt"_s;
    harness.writeFile(u"_Exports/"_s + name, "old");
    const QString exports = harness.path(u"_Exports"_s);
    // Deleting a file takes write permission on its folder, not on the file, so the folder is what
    // gets protected.
    QVERIFY(QFile::setPermissions(exports, QFileDevice::ReadOwner | QFileDevice::ExeOwner));

    harness.start();
    // Restored before the check below, which would leave the test early on failure.
    QVERIFY(QFile::setPermissions(exports, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ExeOwner));

    QVERIFY(harness.infoLines.contains(
        u"Attention, the following file could not be deleted within the _Exports sub-directoty: "_s +
        name + u". The published error code was: 13 (Permission denied)."_s));
}

VANTOREL_TEST_CLASS(TestStartUp)

#include "tst_StartUp.moc"
