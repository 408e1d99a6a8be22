#include "tst_Termination.h"

#include "ProgramRun.h"
#include "app/TerminationSignals.h"
#include "support/DialogInput.h"

void TestTermination::signalRunsTheClosingSteps_data() {
    QTest::addColumn<int>("signalNumber");
    QTest::newRow("SIGTERM") << SIGTERM;
    QTest::newRow("SIGINT") << SIGINT;
    QTest::newRow("SIGHUP") << SIGHUP;
}

// The session ending or Ctrl+C: the settings and an export file are written as at closing.
void TestTermination::signalRunsTheClosingSteps() {
    QFETCH(int, signalNumber);

    ProgramRun run;
    QProcess *program = run.start();
    QVERIFY(run.waitUntilListening());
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
    const TerminationSignals terminationSignals;
    QObject::connect(&terminationSignals, &TerminationSignals::received, harness.program.get(),
                     &Program::end);
    DialogInput::SetFields(harness, {"2023", "09", "27", "09", "10", "04"});
    DialogInput::Click(harness, "startButton");
    QVERIFY(harness.session->countdown().running);

    ::raise(SIGTERM);
    QTRY_VERIFY(!harness.dialog->isVisible());
    harness.platform.advanceClock(10);
    harness.ticks(40);
    QVERIFY(harness.platform.commands.isEmpty());
    QVERIFY(!QDir(harness.path(QStringLiteral("_Exports"))).isEmpty());
}

// A box at start-up (the commands file cannot be read) waits for an answer that never comes
// offscreen: the signal still ends the program by its closing steps.
void TestTermination::signalDuringAStartUpBoxEndsTheProgram() {
    ProgramRun run;
    const QString commandsFile =
        run.workingFolder.filePath(QStringLiteral("_Commands/Commands.txt"));
    QVERIFY(QFile::remove(commandsFile) && QDir().mkdir(commandsFile));
    QProcess *program = run.start();
    QVERIFY(run.waitUntilListening());
    ::kill(pid_t(program->processId()), SIGTERM);
    QVERIFY(program->waitForFinished(20000));

    QCOMPARE(program->exitStatus(), QProcess::NormalExit);
    QCOMPARE(program->exitCode(), 0);
    const QStringList exports = run.exportFiles();
    QCOMPARE(exports.size(), 1);
    QVERIFY(run.exportText(exports.first())
                .endsWith(QStringLiteral(": Manual termination of the Vantorel application.\n")));
}
