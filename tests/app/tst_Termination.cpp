// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramRun.h"
#include "app/TerminationSignals.h"
#include "support/DialogInput.h"
#include "support/TestMain.h"

#include <QObject>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <unistd.h>

class TestTermination : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void signalRunsTheClosingSteps_data();
    void signalRunsTheClosingSteps();
    void signalNeverRunsTheArmedAction();
    void signalInTheSecondBeforeTheCommandStopsIt();
    void hangUpKeepsTheArmedAction();
};

void TestTermination::signalRunsTheClosingSteps_data() {
    QTest::addColumn<int>("signalNumber");
    QTest::addColumn<bool>("startUpBox");
    QTest::newRow("SIGTERM") << SIGTERM << false;
    QTest::newRow("SIGINT") << SIGINT << false;
    // A box at start-up (the commands file cannot be read) waits for an answer that never
    // comes offscreen.
    QTest::newRow("SIGTERM during a start-up box") << SIGTERM << true;
}

// The session ending or Ctrl+C: the settings and an export file are written as at closing.
void TestTermination::signalRunsTheClosingSteps() {
    QFETCH(int, signalNumber);
    QFETCH(bool, startUpBox);

    ProgramRun run;
    if (startUpBox) {
        const QString commandsFile =
            run.workingFolder.filePath(QStringLiteral("_Commands/Commands.txt"));
        // A folder with the file's name cannot be read as a file by any user, not even root, whom
        // file permissions would not stop.
        QVERIFY(QFile::remove(commandsFile) && QDir().mkdir(commandsFile));
    }
    QProcess *program = run.start();
    QVERIFY(run.waitUntilListening());
    // Removed while the program runs, so the file found at the end can only have been written by
    // closing.
    QFile::remove(run.workingFolder.filePath(QStringLiteral("_Settings/Settings.txt")));
    ::kill(pid_t(program->processId()), signalNumber);
    QVERIFY(program->waitForFinished(20000));

    QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program->exitCode(), 0);
    const QStringList exports = run.exportFiles();
    QCOMPARE(exports.size(), 1);
    QVERIFY(run.exportText(exports.first())
                .endsWith(QStringLiteral(": Manual termination of the Vantorel application.\n")));
    QVERIFY(
        QFileInfo::exists(run.workingFolder.filePath(QStringLiteral("_Settings/Settings.txt"))));
}

void TestTermination::signalNeverRunsTheArmedAction() {
    DialogHarness harness;
    harness.start();
    // Must exist before raise(): by default SIGTERM would end the test process.
    const TerminationSignals terminationSignals;
    QObject::connect(&terminationSignals, &TerminationSignals::received, harness.program.get(),
                     &Program::end);
    // One second after the fake clock's 09:10:03, so the action is about to run when the signal
    // comes.
    DialogInput::SetFields(harness, {"2023", "09", "27", "09", "10", "04"});
    DialogInput::Click(harness, "startButton");
    QVERIFY(harness.session->countdown().running);

    ::raise(SIGTERM);
    // Keeps the event loop turning until the window has closed.
    QTRY_VERIFY(!harness.dialog->isVisible());
    // Time goes on after the ending; a countdown that outlived it would run its command here.
    harness.platform.advanceClock(10);
    harness.ticks(40);
    QVERIFY(harness.platform.commands.isEmpty());
    QVERIFY(!QDir(harness.path(QStringLiteral("_Exports"))).isEmpty());
}

// The second between the line that the action runs and its command no longer blocks the
// program: a signal then is heard at once, and the command never comes.
void TestTermination::signalInTheSecondBeforeTheCommandStopsIt() {
    DialogHarness harness;
    harness.start();
    const TerminationSignals terminationSignals;
    QObject::connect(&terminationSignals, &TerminationSignals::received, harness.program.get(),
                     &Program::end);
    DialogInput::SetFields(harness, {"2023", "09", "27", "09", "10", "05"});
    DialogInput::Click(harness, "startButton");
    harness.platform.advanceClock(1);
    harness.ticks(4);
    QVERIFY(harness.lastInfoText().startsWith(QStringLiteral("Execute() - ")));
    ::raise(SIGTERM);
    QTRY_VERIFY(!harness.dialog->isVisible());
    harness.platform.advanceClock(1);
    harness.ticks(4);
    QVERIFY(!harness.session->countdown().running);
    QVERIFY(harness.platform.commands.isEmpty());
    const QStringList exports = FolderEntries(harness.path(QStringLiteral("_Exports")));
    QCOMPARE(exports.size(), 1);
    const QString record = QString::fromUtf8(
        ReadWholeFile(harness.path(QStringLiteral("_Exports/") + exports.first())));
    QVERIFY2(record.contains(QStringLiteral("Shutdown, due on 2023-09-27 at 09:10:05, did not run: "
                                            "Vantorel was closed before.")),
             qPrintable(record));
    QVERIFY(!record.contains(QStringLiteral("Executed Action: ")));
}

// Closing the terminal that started the program hangs it up: the armed action still runs at its
// time, and the window stays. What the command prints no longer has a terminal to go to, and does
// not make it fail.
void TestTermination::hangUpKeepsTheArmedAction() {
    const int terminal = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    QVERIFY(terminal >= 0);
    QVERIFY(::grantpt(terminal) == 0 && ::unlockpt(terminal) == 0);
    const QByteArray side = ::ptsname(terminal);
    ProgramRun run;
    QFile commands(run.workingFolder.filePath(QStringLiteral("_Commands/Commands.txt")));
    QVERIFY(commands.open(QIODevice::Append));
    commands.write("echo said && echo ran > ran.txt # Say\n");
    commands.close();
    QProcess *program = run.start();
    program->close();
    // The program leads a session of its own, whose controlling terminal is the one closed below.
    program->setChildProcessModifier([&side, parent = ::getpid()] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) {
            ::_exit(127);
        }
        ::setsid();
        const int opened = ::open(side.constData(), O_RDWR);
        ::ioctl(opened, TIOCSCTTY, 0);
        for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
            ::dup2(opened, stream);
        }
    });
    program->start(QStringLiteral(VANTOREL_EXECUTABLE),
                   {QStringLiteral("--in"), QStringLiteral("3s"), QStringLiteral("--action"),
                    QStringLiteral("Say"), QStringLiteral("--start")});
    QVERIFY(run.waitUntilListening());
    QCOMPARE(run.ask({QStringLiteral("--status")}).exitCode, 0);

    ::close(terminal);
    QTRY_VERIFY_WITH_TIMEOUT(
        QFileInfo::exists(run.workingFolder.filePath(QStringLiteral("ran.txt"))), 30000);
    QCOMPARE(program->state(), QProcess::Running);
}

VANTOREL_TEST_CLASS(TestTermination)

#include "tst_Termination.moc"
