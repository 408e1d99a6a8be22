// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/DialogHarness.h"
#include "support/SystemForms.h"
#include "support/TestFiles.h"
#include "support/TestMain.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QObject>

// Starts the program on working folders prepared in advance and checks what start-up does to the
// files and what it tells the user. A test first sets the clock and writes its files, then calls
// create() where the unshown window is enough or start() where the first exposure matters. Results
// are read from the folder, the info lines, the combo box and the message boxes that the harness
// platform has collected.
class StartUpFilesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void interruptedSavesAreClearedAtStart();
    void housekeepingKeepsUsersOwnFiles();
    void missingCommandsFileIsWrittenAfterTheBox();
    void readOnlyWorkingFolderGivesOneBox();
    void plainFileInPlaceOfAFolderGivesOneBox_data();
    void plainFileInPlaceOfAFolderGivesOneBox();
    void textsAreEnglishUntilALanguageIsKnown();
    void laterLanguageLineSelectsItsRow();
};

using namespace Qt::Literals::StringLiterals;

namespace {

// The separator appears in the result as a row of 30 dashes, so expected lists must include it.
QStringList ComboItems(const DialogHarness &harness) {
    const auto *combo = harness.child<QComboBox>("actionCombo");
    QStringList items;
    for (int index = 0; index < combo->count(); ++index) {
        items.append(combo->itemText(index));
    }
    return items;
}

// mkdir reports failure for a folder that already exists, so this is called once per harness and
// before the program is created.
void MakeFolders(const DialogHarness &harness) {
    for (const QString &folder : {u"_Exports"_s, u"_Settings"_s, u"_Commands"_s}) {
        QVERIFY(QDir(harness.folder.path()).mkdir(folder));
    }
}

} // namespace

void StartUpFilesTest::interruptedSavesAreClearedAtStart() {
    DialogHarness harness;
    MakeFolders(harness);
    // These names have the form of a temporary file of an interrupted save: the full name of a
    // file the program writes, a dot and six letters, each in the folder where that file belongs.
    const QStringList leftovers{u"_Settings/Settings.txt.xpoJlM"_s,
                                u"_Commands/Commands.txt.AbCdEf"_s,
                                u"_Exports/2024-03-05_15.30.01 ExecutedActions.txt.QwErTy"_s};
    // Each of these misses the pattern in one way: the ending is the word "backup", which also has
    // six letters; the base name is not one of the program's; or the name is right but lies in
    // another folder or directly in the working folder.
    const QStringList usersFiles{u"_Settings/Settings.txt.backup"_s, u"_Exports/notes.txt.QwErTy"_s,
                                 u"_Commands/Settings.txt.xpoJlM"_s, u"Settings.txt.xpoJlM"_s};
    for (const QString &file : leftovers + usersFiles) {
        harness.writeFile(file, "x");
    }

    // create() is enough here: the leftovers must be gone before the window is first shown.
    harness.create();

    for (const QString &file : leftovers) {
        QVERIFY2(!QFileInfo::exists(harness.path(file)), qPrintable(file));
    }
    for (const QString &file : usersFiles) {
        QVERIFY2(QFileInfo::exists(harness.path(file)), qPrintable(file));
    }
}

// All three names have a month and day where an export file has them, and on 2024-03-01 those
// dates would be long past. Only the name that begins with a real year may be deleted, so the
// count is 1 and the two others stay.
void StartUpFilesTest::housekeepingKeepsUsersOwnFiles() {
    DialogHarness harness;
    harness.platform.now = {2024, 3, 1, 12, 0, 0};
    MakeFolders(harness);
    for (const QString &name : {u"todo-12-31_list.txt"_s, u"abcd-01-01_x.txt"_s,
                                u"2023-12-31_10.00.00 ExecutedActions.txt"_s}) {
        harness.writeFile(u"_Exports/"_s + name, "mine");
    }

    harness.start();

    QCOMPARE(harness.lastInfoText(),
             "The following number of outdated export files was cleared: 1");
    QCOMPARE(FolderEntries(harness.path(u"_Exports"_s)),
             (QStringList{"abcd-01-01_x.txt", "todo-12-31_list.txt"}));
}

// The folder exists and holds another text file, so what is missing is Commands.txt itself. The
// box names error 2, a new file is written, and that file is then read, which is why the success
// line appears as well. The absent settings file adds no box of its own.
void StartUpFilesTest::missingCommandsFileIsWrittenAfterTheBox() {
    DialogHarness harness;
    MakeFolders(harness);
    harness.writeFile(u"_Commands/other.txt"_s, "echo other # Other");

    harness.start();

    QCOMPARE(harness.platform.messageBoxes.size(), 1);
    QVERIFY(harness.platform.messageBoxes[0].text.contains(
        u"A new one will be created now. The error code was: 2 (No such file or directory)"_s));
    QVERIFY(QFileInfo(harness.path(u"_Commands/Commands.txt"_s)).isFile());
    // Only the default entries are listed: "Other" from other.txt must not turn up, since that
    // file is not read in place of the missing one.
    QCOMPARE(ComboItems(harness), (QStringList{"Shutdown", "Hibernate", "Logoff", "Reboot",
                                               QString(30, u'-'), "Open Vantorel Directory"}));
    QVERIFY(harness.infoTexts().contains("The commands-file was successfully opened and read."));
}

void StartUpFilesTest::readOnlyWorkingFolderGivesOneBox() {
    // Permission bits do not hold back every user, root for one. The test would then prove
    // nothing, so it is skipped with the reason given.
    if (const char *reason = WhyPermissionBitsStopNothing()) {
        QSKIP(reason);
    }
    DialogHarness harness;
    const QString working = harness.folder.path();
    // Without the write bit no entry can be created in the folder; the execute bit stays because
    // it is needed to reach paths inside it.
    QVERIFY(QFile::setPermissions(working, QFileDevice::ReadOwner | QFileDevice::ExeOwner));
    harness.create();
    // Write access is given back before the first check, because a failing check returns from the
    // test at once and would leave the folder read-only.
    QVERIFY(QFile::setPermissions(working, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                               QFileDevice::ExeOwner));

    // Three folders fail, but the user gets one box that lists them all, in English and in German.
    QCOMPARE(harness.platform.messageBoxes.size(), 1);
    const QString box = harness.platform.messageBoxes[0].text;
    QCOMPARE(harness.platform.messageBoxes[0].icon, Platform::BoxIcon::Warning);
    for (const QString &folder : {u"_Exports"_s, u"_Settings"_s, u"_Commands"_s}) {
        const QString path = working + u'/' + folder;
        QVERIFY2(box.contains(u"the folder "_s + path +
                              u" cannot be created or written, so nothing can be saved in it. "
                              u"The error code was: 13 (Permission denied)"_s),
                 qPrintable(box));
        QVERIFY(box.contains(u"der Ordner "_s + path));
    }
    // No file may be announced as about to be created, since its folder could not be made.
    QVERIFY(!box.contains(u"will be created now"_s));
    QCOMPARE(ComboItems(harness).constFirst(), "Shutdown");
}

void StartUpFilesTest::plainFileInPlaceOfAFolderGivesOneBox_data() {
    QTest::addColumn<QString>("folder");

    QTest::newRow("exports") << u"_Exports"_s;
    QTest::newRow("settings") << u"_Settings"_s;
    QTest::newRow("commands") << u"_Commands"_s;
}

// A plain file blocks one of the three folder names while the other two are free, so the single
// box must be about the blocked one.
void StartUpFilesTest::plainFileInPlaceOfAFolderGivesOneBox() {
    QFETCH(QString, folder);
    DialogHarness harness;
    harness.writeFile(folder, "not a folder");

    harness.create();

    QCOMPARE(harness.platform.messageBoxes.size(), 1);
    const QString box = harness.platform.messageBoxes[0].text;
    QVERIFY2(box.startsWith(u"English: \nAttention, the folder "_s + harness.path(folder) +
                            u" cannot be created or written"_s),
             qPrintable(box));
    // The error text occurs twice because the English and the German part of the box each give the
    // code.
    QCOMPARE(box.count(u"20 (Not a directory)"_s), 2);
    // The file in the way belongs to the user and must be left as it was, neither deleted nor
    // replaced by a folder.
    QVERIFY(QFileInfo(harness.path(folder)).isFile());
}

// No language line is present, so the messages must come out in English. The first commands line
// has no # and is reported, yet reading goes on to the next line and the file still counts as
// read.
void StartUpFilesTest::textsAreEnglishUntilALanguageIsKnown() {
    DialogHarness harness;
    MakeFolders(harness);
    harness.writeFile(u"_Settings/Settings.txt"_s, "LoopTime = 5\n");
    harness.writeFile(u"_Commands/Commands.txt"_s, "no separator\necho # Echo");

    // Before the first exposure, which puts the language on the controls.
    harness.create();

    QCOMPARE(harness.infoTexts(),
             (QStringList{"The settings-file was successfully opened and read.",
                          "Error in the commands file detected. No # separator (between the "
                          "command and its name) was found.",
                          "The commands-file was successfully opened and read."}));
    // The match is exact from the third row on, so two rows stand before the separator and the
    // list has four in all.
    QCOMPARE(ComboItems(harness).mid(2),
             (QStringList{QString(30, u'-'), "Open Vantorel Directory"}));
    QCOMPARE(harness.session->record().text(),
             "2023-09-27_09.10.03: Start of the Vantorel application.\n");
}

// The language stands on the second line, after another setting, so it must be found by its name
// and not by its place. It already applies to the first message of start-up and to the combo box,
// before any exposure.
void StartUpFilesTest::laterLanguageLineSelectsItsRow() {
    DialogHarness harness;
    MakeFolders(harness);
    harness.writeFile(u"_Settings/Settings.txt"_s, "LoopTime = 5\nLanguage = Deutsch\n");

    harness.create();

    // The blank at the end is part of the German text, and the comparison is exact.
    QCOMPARE(harness.infoTexts().constFirst(),
             QString::fromUtf8("Die Settings-Datei wurde erfolgreich geöffnet und gelesen. "));
    QCOMPARE(ComboItems(harness).constLast(), QString::fromUtf8("Öffne das Vantorel Verzeichnis"));
}

VANTOREL_TEST_CLASS(StartUpFilesTest)

#include "tst_StartUpFiles.moc"
