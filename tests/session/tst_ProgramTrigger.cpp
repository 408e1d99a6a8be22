// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/SessionHarness.h"
#include "support/SystemForms.h"
#include "support/TestMain.h"

#include <QObject>
#include <QProcess>
#include <QTest>

#include <memory>

// The armed action whose moment is a program's end, against real processes.
class TestProgramTrigger : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void theEndBringsTheWarningThenTheAction();
    // Qt Test calls a slot ending in _data before the slot of the same name and then runs that
    // test once for each row.
    void nothingMatchingIsRefused_data();
    void nothingMatchingIsRefused();
    void cancelStopsTheWaiting();
    void postponeAfterTheEndMovesTheActionOn();
    void aClockTimeTakesOverFromTheProgram();
    void theWaitGoesOnInTheProgramThatTakesOver_data();
    void theWaitGoesOnInTheProgramThatTakesOver();
};

namespace {

// A program that runs until its input closes.
class Waiting {
public:
    // cat without arguments copies its input to its output and ends when the input does, so the
    // test alone decides the moment of the end. Waiting for the start makes the process id valid
    // before pid() is asked for it.
    Waiting() {
        m_process.start(QStringLiteral("cat"), {});
        m_process.waitForStarted();
    }
    qint64 pid() const { return m_process.processId(); }
    // Closing the write channel gives cat the end of its input. It then exits by itself a little
    // later, so callers have to wait for the end to be noticed.
    void end() { m_process.closeWriteChannel(); }

private:
    // Destroying a QProcess that still runs kills its process. No cat outlives its test, and the
    // hand-over test ends its program this way.
    QProcess m_process;
};

// The program is given as a process id and a name: the tests pass {pid, {}} to match by id, and
// {0, name} to match by name.
StartRequest AfterRequest(const WatchedProgram &program) {
    StartRequest request;
    request.actionName = QStringLiteral("Reboot");
    request.start = true;
    request.afterProgram = program;
    return request;
}

} // namespace

void TestProgramTrigger::initTestCase() {
#ifdef Q_OS_WIN
    // QSKIP in initTestCase skips the whole class, not just this slot.
    QSKIP("The programs waited for here are POSIX ones.");
#endif
}

void TestProgramTrigger::theEndBringsTheWarningThenTheAction() {
    SessionHarness harness;
    Waiting program;
    // The texts below contain the name cat, so the request waits until the system reports the
    // process under that name.
    QVERIFY(QTest::qWaitFor([&] { return ProcessWatcher::nameOf(program.pid()) == "cat"; }));
    const QString named = QStringLiteral("cat (PID %1)").arg(program.pid());
    QCOMPARE(harness.session->applyRequest(AfterRequest({program.pid(), {}})).kind,
             RequestOutcome::Kind::Done);
    QVERIFY(
        harness.infoLines.contains("Reboot will run when " + named + " ends, after a warning."));
    QVERIFY(harness.platform.keptAwake);

    StatusReport status = harness.session->status();
    QCOMPARE(status.state, StatusReport::State::Armed);
    QVERIFY(status.program);
    QCOMPARE(status.program->pid, program.pid());
    QCOMPARE(status.program->name, "cat");
    QCOMPARE(StatusSentence(status, Language::English), "Reboot when " + named + " ends");
    QVERIFY(StatusJson(status).contains(R"("trigger":"program")"));
    // A report must come back equal from its JSON form, with the watched program in it.
    QCOMPARE(StatusFromJson(StatusJson(status)), status);

    // However long it runs, nothing is counted down, and there is no time yet to postpone.
    harness.runSeconds(600);
    QVERIFY(harness.platform.notifications.isEmpty());
    QVERIFY(harness.platform.commands.isEmpty());
    const RequestOutcome postpone = harness.session->control(ControlCommand::Postpone);
    QCOMPARE(postpone.kind, RequestOutcome::Kind::Refused);
    QCOMPARE(postpone.text,
             "There is nothing to postpone yet: Reboot waits for " + named + " to end.");

    program.end();
    // The program is a real process: its end is noticed in real time through the event loop, which
    // qWaitFor keeps running. The session's own seconds pass only in runSeconds.
    QVERIFY(QTest::qWaitFor([&] { return !harness.platform.notifications.isEmpty(); }));
    const QString ended = harness.infoLines.last();
    // The moment of the end isn't fixed by the test, so the line is compared only before and after
    // it.
    QVERIFY2(ended.startsWith(named + " ended at ") &&
                 ended.endsWith(". Reboot now runs in 60 seconds, unless you cancel or "
                                "postpone it."),
             qPrintable(ended));
    QVERIFY(harness.session->record().text().contains(named + " ended at "));
    QVERIFY(harness.platform.notifications.first().body.startsWith("Reboot will run in 60 "));
    status = harness.session->status();
    QCOMPARE(status.state, StatusReport::State::Warning);
    // The report still names the program after its end; only the waiting flag tells the two phases
    // apart.
    QVERIFY(!status.program->waiting);

    // The warning takes 60 seconds from the end: nothing may run after 59, and the command must
    // have run after one more.
    harness.runSeconds(59);
    QVERIFY(harness.platform.commands.isEmpty());
    harness.runSeconds(1);
    QCOMPARE(harness.platform.commands, QStringList{RebootCommandLine});
}

void TestProgramTrigger::nothingMatchingIsRefused_data() {
    QTest::addColumn<qint64>("pid");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("line");
    // 0x3fffffff is 1073741823, far above the process ids that Linux gives out, so no running
    // process can match it.
    QTest::newRow("a process id") << qint64(0x3fffffff) << QString()
                                  << "No running program matches 1073741823.";
    // With the id 0 and a name, the search goes by name, and the refusal quotes the name instead
    // of the number.
    QTest::newRow("a name") << qint64(0) << "no-such-program"
                            << "No running program matches no-such-program.";
}

void TestProgramTrigger::nothingMatchingIsRefused() {
    QFETCH(qint64, pid);
    QFETCH(QString, name);
    QFETCH(QString, line);
    SessionHarness harness;
    const RequestOutcome outcome = harness.session->applyRequest(AfterRequest({pid, name}));
    QCOMPARE(outcome.kind, RequestOutcome::Kind::Refused);
    QCOMPARE(outcome.text, line);
    // A refused request must leave nothing behind: no countdown, and no hold that keeps the
    // computer awake.
    QVERIFY(!harness.session->countdown().running);
    QVERIFY(!harness.platform.keptAwake);
}

void TestProgramTrigger::cancelStopsTheWaiting() {
    SessionHarness harness;
    Waiting program;
    QCOMPARE(harness.session->applyRequest(AfterRequest({program.pid(), {}})).kind,
             RequestOutcome::Kind::Done);
    QCOMPARE(harness.session->control(ControlCommand::Cancel).text, "Reboot was stopped.");
    QVERIFY(!harness.platform.keptAwake);
    program.end();
    // The real pause lets the event loop deliver the end of cat, if anything still listens for it.
    // The 120 seconds after it are twice the warning time, so an action wrongly started by that
    // end would show up.
    QTest::qWait(100);
    harness.runSeconds(120);
    QVERIFY(harness.platform.notifications.isEmpty());
    QVERIFY(harness.platform.commands.isEmpty());
}

void TestProgramTrigger::postponeAfterTheEndMovesTheActionOn() {
    SessionHarness harness;
    Waiting program;
    QCOMPARE(harness.session->applyRequest(AfterRequest({program.pid(), {}})).kind,
             RequestOutcome::Kind::Done);
    program.end();
    QVERIFY(QTest::qWaitFor([&] { return !harness.platform.notifications.isEmpty(); }));
    QCOMPARE(harness.session->control(ControlCommand::Postpone).kind, RequestOutcome::Kind::Done);
    // The 60 seconds of the warning and the 600 of the postponement add up to 660. After 61
    // seconds the first moment has passed, and no command may have run.
    QCOMPARE(harness.session->secondsLeft(), 60 + 600);
    harness.runSeconds(61);
    QVERIFY(harness.platform.commands.isEmpty());
}

// Start with a time of the clock replaces the wait for the program.
void TestProgramTrigger::aClockTimeTakesOverFromTheProgram() {
    SessionHarness harness;
    Waiting program;
    QCOMPARE(harness.session->applyRequest(AfterRequest({program.pid(), {}})).kind,
             RequestOutcome::Kind::Done);
    QCOMPARE(harness.session->armingChoice(), ArmingChoice::ProgramEnd);
    // The request has set the choice to the program's end, so it has to be changed before a clock
    // time can be armed.
    harness.session->setArmingChoice(ArmingChoice::AtTime);
    harness.armInSeconds(120, QStringLiteral("Reboot"));
    QVERIFY(!harness.session->status().program);
    program.end();
    QTest::qWait(100);
    // Of the 120 seconds 61 are left here, one more than the warning takes. A notification now
    // could only come from the program's end, which no longer counts. The next 61 seconds reach
    // the action.
    harness.runSeconds(59);
    QVERIFY(harness.platform.notifications.isEmpty());
    harness.runSeconds(61);
    QCOMPARE(harness.platform.commands, QStringList{RebootCommandLine});
}

void TestProgramTrigger::theWaitGoesOnInTheProgramThatTakesOver_data() {
    QTest::addColumn<bool>("endsMeanwhile");
    QTest::newRow("still running") << false;
    QTest::newRow("ended during the hand-over") << true;
}

void TestProgramTrigger::theWaitGoesOnInTheProgramThatTakesOver() {
    QFETCH(bool, endsMeanwhile);
    SessionHarness first;
    auto program = std::make_unique<Waiting>();
    QCOMPARE(first.session->applyRequest(AfterRequest({program->pid(), {}})).kind,
             RequestOutcome::Kind::Done);
    // The state has to be taken while the first session exists. That session is then destroyed, so
    // only the next one can react to the program's end.
    const QByteArray handedOver = first.session->handOverState();
    first.session.reset();
    if (endsMeanwhile) {
        // Destroying the program kills it between the two sessions. The next session never sees it
        // running and must still give the warning before the action.
        program.reset();
    }
    SessionHarness next;
    QVERIFY(next.session->takeOver(handedOver));
    if (!endsMeanwhile) {
        QVERIFY(next.session->status().program->waiting);
        // With the program still running, even twice the warning time brings no notification: the
        // hand-over must not be taken for the end.
        next.runSeconds(120);
        QVERIFY(next.platform.notifications.isEmpty());
        program->end();
    }
    QVERIFY(QTest::qWaitFor([&] { return !next.platform.notifications.isEmpty(); }));
    QVERIFY(!next.session->status().program->waiting);
    next.runSeconds(60);
    QCOMPARE(next.platform.commands, QStringList{RebootCommandLine});
}

VANTOREL_TEST_CLASS(TestProgramTrigger)
#include "tst_ProgramTrigger.moc"
