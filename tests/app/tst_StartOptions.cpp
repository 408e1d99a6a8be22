// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramRun.h"
#include "handover/ExitStatus.h"
#include "support/TestMain.h"

#include <QObject>

// Starts the program as a separate process with various command lines and judges each start from
// outside, by its exit code, its printed text, its current directory and the files it leaves.
// Every test builds its own ProgramRun and sets environment and channels before the start they are
// meant for. A start that should keep running is awaited with waitUntilListening() before anything
// is checked, and ended through EndsByItsClosingSteps(), after which its files can be read. Slots
// with a _data partner run once for each row of that table.
class TestStartOptions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void answersWithoutDisplayOrFolder_data();
    void answersWithoutDisplayOrFolder();
    void worksInTheFolderItIsGiven();
    void worksInTheUserDataFolder_data();
    void worksInTheUserDataFolder();
    void laterStartFindsTheFolderByItsOption();
    void refusesAnActionTheFolderLacks_data();
    void refusesAnActionTheFolderLacks();
    void laterStartsActionIsTheRunningProgramsToCheck_data();
    void laterStartsActionIsTheRunningProgramsToCheck();
};

using namespace Qt::Literals::StringLiterals;

namespace {

// Where the running program's commands run: its current directory.
QString CurrentDirectoryOf(const QProcess &process) {
    // The link exists only while the process runs, so ask before ending it. Its target comes back
    // with symbolic links resolved, which is why callers compare it with a canonical path too.
    return QFileInfo(u"/proc/%1/cwd"_s.arg(process.processId())).canonicalFilePath();
}

// True only if the program handles SIGTERM itself and exits with code 0 within 20 seconds. The
// signal's default action would kill the process and give CrashExit. The wait comes first because
// exit status and code mean something only after the process has finished.
bool EndsByItsClosingSteps(QProcess &process) {
    ::kill(pid_t(process.processId()), SIGTERM);
    return process.waitForFinished(20000) && process.exitStatus() == QProcess::NormalExit &&
           process.exitCode() == 0;
}

} // namespace

void TestStartOptions::answersWithoutDisplayOrFolder_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("output");
    QTest::addColumn<QString>("errorOutput");

    // Output is compared by its beginning, so the rest of the help may change and "Vantorel 1."
    // accepts any 1.x version.
    const QString usage = u"Usage: vantorel [OPTION]..."_s;
    const QString version = u"Vantorel 1."_s;
    const QString tryHelp = u"Try 'vantorel --help' for more information."_s;
    QTest::newRow("--help") << QStringList{u"--help"_s} << 0 << usage << QString();
    QTest::newRow("--version") << QStringList{u"--version"_s} << 0 << version << QString();
    // The folder option comes first, yet help must win before "new" is made in the current
    // directory, which has to stay empty.
    QTest::newRow("--help with a folder to create")
        << QStringList{u"--folder=new"_s, u"--help"_s} << 0 << usage << QString();
    QTest::newRow("--bogus") << QStringList{u"--bogus"_s} << 2 << QString()
                             << u"vantorel: Unknown option 'bogus'.\n"_s + tryHelp;
    // Only the closing hint is expected here, so the wording about the bad value itself is left
    // open.
    QTest::newRow("a bad value with a folder to create")
        << QStringList{u"--folder=new"_s, u"--in=soon"_s} << 2 << QString() << tryHelp;
    // Month 13 does not exist. The user folder would lie below HOME, so the check of the empty
    // home covers this row.
    QTest::newRow("a bad value for the user folder")
        << QStringList{u"--user-folder"_s, u"--at=2025-13-01 00:00:00"_s} << 2 << QString()
        << tryHelp;
}

// No display, and a home and current directory that must stay empty.
void TestStartOptions::answersWithoutDisplayOrFolder() {
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, output);
    QFETCH(QString, errorOutput);

    ProgramRun run;
    const QTemporaryDir current;
    const QTemporaryDir home;
    // Without the first two no display server can be found. An inherited QT_QPA_PLATFORM could
    // select a plugin that needs no display and hide such a need, and XDG_DATA_HOME could lead the
    // user folder away from the home checked below.
    for (const QString &name :
         {u"DISPLAY"_s, u"WAYLAND_DISPLAY"_s, u"QT_QPA_PLATFORM"_s, u"XDG_DATA_HOME"_s}) {
        run.environment.remove(name);
    }
    run.environment.insert(u"HOME"_s, home.path());
    run.channels = QProcess::SeparateChannels;
    QProcess *program = run.start(arguments, current.path());
    QVERIFY(program->waitForFinished(20000));

    QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program->exitCode(), exitCode);
    const QString printed = QString::fromLocal8Bit(program->readAllStandardOutput());
    const QString complained = QString::fromLocal8Bit(program->readAllStandardError());
    // An empty expectation means nothing at all may be printed. It needs its own branch, since
    // every string starts with and contains the empty one.
    QVERIFY2(output.isEmpty() ? printed.isEmpty() : printed.startsWith(output),
             qPrintable(printed));
    QVERIFY2(errorOutput.isEmpty() ? complained.isEmpty() : complained.contains(errorOutput),
             qPrintable(complained));
    // Hidden is needed because isEmpty() by default overlooks dot entries, such as a .local folder
    // made in the home.
    QVERIFY(QDir(current.path())
                .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
    QVERIFY(QDir(home.path())
                .isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
}

// Created when missing, found from the current directory, and where the commands run. A missing
// folder cannot hold harmless commands beforehand; nothing is armed in it.
void TestStartOptions::worksInTheFolderItIsGiven() {
    ProgramRun run;
    const QString folder = run.workingFolder.filePath(u"timers/kitchen"_s);
    QProcess *program = run.start({u"--folder"_s, u"timers/kitchen"_s});
    QVERIFY(run.waitUntilListening());

    QCOMPARE(CurrentDirectoryOf(*program), QFileInfo(folder).canonicalFilePath());
    QVERIFY(EndsByItsClosingSteps(*program));
    QVERIFY(QFileInfo::exists(folder + u"/_Settings/Settings.txt"_s));
    QCOMPARE(QDir(folder + u"/_Exports"_s).entryList(QDir::Files).size(), 1);
    // Only the first level of the new path stands beside _Commands: no _Settings or _Exports was
    // made where the start happened.
    QCOMPARE(QDir(run.workingFolder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             (QStringList{u"_Commands"_s, u"timers"_s}));
}

void TestStartOptions::worksInTheUserDataFolder_data() {
    QTest::addColumn<QString>("dataHome");
    QTest::addColumn<QString>("folder");

    QTest::newRow("by default") << QString() << u".local/share/vantorel"_s;
    // $HOME is a placeholder that the test replaces itself, as the temporary home does not exist
    // yet when the rows are built.
    QTest::newRow("XDG_DATA_HOME") << u"$HOME/data"_s << u"data/vantorel"_s;
    // The XDG rules ignore a relative path; it would lead wherever the start happens.
    QTest::newRow("a relative XDG_DATA_HOME") << u"data"_s << u".local/share/vantorel"_s;
}

void TestStartOptions::worksInTheUserDataFolder() {
    QFETCH(QString, dataHome);
    QFETCH(QString, folder);

    ProgramRun run;
    const QTemporaryDir home;
    run.environment.insert(u"HOME"_s, home.path());
    // Removed first, so that the "by default" row does not pick up a value from the tester's own
    // session.
    run.environment.remove(u"XDG_DATA_HOME"_s);
    if (!dataHome.isEmpty()) {
        run.environment.insert(u"XDG_DATA_HOME"_s,
                               QString(dataHome).replace(u"$HOME"_s, home.path()));
    }
    const QString userFolder = home.filePath(folder);
    // Must come before the start: without a commands file the program would use the actions of a
    // new one, which include Shutdown and Reboot.
    ProgramRun::WriteHarmlessCommands(userFolder);
    QProcess *program = run.start({u"--user-folder"_s});
    QVERIFY(run.waitUntilListening());

    QCOMPARE(CurrentDirectoryOf(*program), QFileInfo(userFolder).canonicalFilePath());
    QVERIFY(EndsByItsClosingSteps(*program));
    QVERIFY(QFileInfo::exists(userFolder + u"/_Settings/Settings.txt"_s));
    QCOMPARE(QDir(run.workingFolder.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{u"_Commands"_s});
}

// The lock belongs to the folder the options choose, not to where the start happens.
void TestStartOptions::laterStartFindsTheFolderByItsOption() {
    ProgramRun run;
    const QString shared = run.workingFolder.filePath(u"shared"_s);
    ProgramRun::WriteHarmlessCommands(shared);
    QProcess *first = run.start({u"--folder"_s, shared});
    QVERIFY(run.waitUntilListening());

    const QTemporaryDir elsewhere;
    // The same folder under another spelling, for example ../a/shared seen from /tmp/b, so it must
    // be resolved from the later start's own directory. The two minutes outlast the waits that
    // follow, so nothing falls due during the test.
    QProcess *later =
        run.start({u"--folder"_s, QDir(elsewhere.path()).relativeFilePath(shared), u"--in=2m"_s},
                  elsewhere.path());
    QVERIFY(later->waitForFinished(20000));
    QCOMPARE(later->exitCode(), 0);
    QCOMPARE(first->state(), QProcess::Running);
    QVERIFY(QDir(elsewhere.path()).isEmpty());
    QVERIFY(EndsByItsClosingSteps(*first));
}

void TestStartOptions::refusesAnActionTheFolderLacks_data() {
    QTest::addColumn<QStringList>("options");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("laterStart");
    QTest::addColumn<QString>("actions");

    const QString harmless = u"Its actions are:\n  Shutdown\n  One\n  Touch\n"_s;
    QTest::newRow("first start") << QStringList{u"--start"_s} << u"NoSuchAction"_s << false
                                 << harmless;
    // Names are matched with their letter case: "one" is not "One".
    QTest::newRow("first start, a name in other letter case")
        << QStringList() << u"one"_s << false << harmless;
    QTest::newRow("later start") << QStringList{u"--in=2m"_s, u"--start"_s} << u"NoSuchAction"_s
                                 << true << harmless;
    // Reboot belongs to a new commands file but not to this one, so the defaults must not fill in
    // for a name the file lacks.
    QTest::newRow("later start, a name of the default file only")
        << QStringList() << u"Reboot"_s << true << harmless;
    QTest::newRow("a folder still to be made")
        << QStringList{u"--folder=new"_s} << u"NoSuchAction"_s << false
        << u"It has no commands file yet; the actions of a new one are:\n  Shutdown\n  Hibernate\n"
           u"  Logoff\n  Reboot\n"_s;
}

// Refused before anything is made in the folder or handed to the program that runs there.
void TestStartOptions::refusesAnActionTheFolderLacks() {
    QFETCH(QStringList, options);
    QFETCH(QString, action);
    QFETCH(bool, laterStart);
    QFETCH(QString, actions);

    ProgramRun run;
    QProcess *first = laterStart ? run.start() : nullptr;
    QVERIFY(!first || run.waitUntilListening());
    // Set after the first start, so it applies to the refused one, whose complaint is read from
    // standard error alone.
    run.channels = QProcess::SeparateChannels;
    QProcess *refused = run.start(options + QStringList{u"--action"_s, action});
    QVERIFY(refused->waitForFinished(20000));

    QCOMPARE(refused->exitCode(), 2);
    const QString complaint = QString::fromLocal8Bit(refused->readAllStandardError());
    QVERIFY2(complaint.contains(u"there is no action \"%1\""_s.arg(action)), qPrintable(complaint));
    QVERIFY2(complaint.contains(actions), qPrintable(complaint));
    if (!first) {
        // The exact list also shows that the "new" folder of the last row was not created.
        QCOMPARE(FolderEntries(run.workingFolder.path(), QDir::AllEntries),
                 QStringList{u"_Commands"_s});
        QCOMPARE(FolderEntries(run.workingFolder.filePath(u"_Commands"_s)),
                 QStringList{u"Commands.txt"_s});
        return;
    }
    QVERIFY(EndsByItsClosingSteps(*first));
    // Read after the ending, so the export is complete. No selected action in it means the refused
    // request left the running program's choice alone.
    const QStringList exports = run.exportFiles();
    QCOMPARE(exports.size(), 1);
    QVERIFY(!run.exportText(exports.first()).contains(u"Selected Action"_s));
}

void TestStartOptions::laterStartsActionIsTheRunningProgramsToCheck_data() {
    QTest::addColumn<QString>("action");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("an action the file has lost since") << u"One"_s << 0;
    QTest::newRow("an action the file has gained since") << u"Two"_s << 2;
}

// What counts is what the running program has read, not the file as it is now: the later start
// reads no commands file of its own.
void TestStartOptions::laterStartsActionIsTheRunningProgramsToCheck() {
    QFETCH(QString, action);
    QFETCH(int, exitCode);
    ProgramRun run;
    QProcess *first = run.start();
    QVERIFY(run.waitUntilListening());
    // Answered once start-up has read the files.
    QCOMPARE(run.ask({u"--status"_s}).exitCode, ExitStatus::NothingArmed);
    // Replaced only after the status answer; during start-up the program might read the new text,
    // and both rows would turn round.
    QFile file(run.workingFolder.filePath(u"_Commands/Commands.txt"_s));
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("echo two # Two\n");
    // Closing flushes the buffered line, so the file really holds only Two when the later start
    // runs.
    file.close();

    const ProgramRun::Ending later = run.ask({u"--action"_s, action});

    QCOMPARE(later.exitCode, exitCode);
    if (exitCode != 0) {
        QVERIFY2(later.errors.contains(u"there is no action \"%1\""_s.arg(action)),
                 qPrintable(later.errors));
        // The old names are listed although the file now offers only Two, so the list comes from
        // the running program.
        QVERIFY2(later.errors.contains(u"Its actions are:\n  Shutdown\n  One\n  Touch\n"_s),
                 qPrintable(later.errors));
    }
    QVERIFY(EndsByItsClosingSteps(*first));
}

VANTOREL_TEST_CLASS(TestStartOptions)

#include "tst_StartOptions.moc"
