// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/SessionHarness.h"
#include "support/TestMain.h"

#include <QObject>
#include <QProcess>
#include <QSignalSpy>
#include <QTest>

// What the window's Start arms for: the time in the fields, or the end of the program chosen.
class TestArmingChoice : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // A skip in initTestCase leaves out the whole class, not just one test.
    void initTestCase();
    void startArmsWhatTheChoiceSays_data();
    void startArmsWhatTheChoiceSays();
    void aRequestArmsItsOwnWhateverTheChoice();
};

namespace {

// How the program is given to the session: not at all, by its process id, or by its name alone,
// with 0 in place of the id.
enum class Chosen { Nothing, Process, Name };

} // namespace

Q_DECLARE_METATYPE(Chosen)

void TestArmingChoice::initTestCase() {
#ifdef Q_OS_WIN
    QSKIP("The programs waited for here are POSIX ones.");
#endif
}

void TestArmingChoice::startArmsWhatTheChoiceSays_data() {
    QTest::addColumn<ArmingChoice>("choice");
    QTest::addColumn<Chosen>("chosen");
    QTest::addColumn<bool>("waitsForProgram");
    QTest::addColumn<QString>("line");

    // The program chosen is kept, but the time in the fields is what Start arms for.
    QTest::newRow("at the time") << ArmingChoice::AtTime << Chosen::Process << false
                                 << "Selected user action: Reboot in 120 seconds = 2.00 minutes "
                                    "= 0.03 hours";
    QTest::newRow("a process's end") << ArmingChoice::ProgramEnd << Chosen::Process << true
                                     << "Reboot will run when cat (PID %1) ends, after a warning.";
    QTest::newRow("the last of a name")
        << ArmingChoice::ProgramEnd << Chosen::Name << true
        << "Reboot will run when cat (PID %2) ends, after a warning.";
    // Start is refused here and must not fall back on the time, although the test has put a valid
    // event two minutes ahead into the fields.
    QTest::newRow("nothing chosen") << ArmingChoice::ProgramEnd << Chosen::Nothing << false
                                    << "Choose the program to wait for first.";
}

void TestArmingChoice::startArmsWhatTheChoiceSays() {
    QFETCH(ArmingChoice, choice);
    QFETCH(Chosen, chosen);
    QFETCH(bool, waitsForProgram);
    QFETCH(QString, line);
    QProcess cat;
    // Without arguments cat reads its standard input until that closes, so it stays alive for as
    // long as the test needs it.
    cat.start(QStringLiteral("cat"), {});
    QVERIFY(cat.waitForStarted());
    // A process just started may not carry its own name yet, so the test waits until the watcher
    // sees it as cat; choosing it by name could miss it otherwise.
    QVERIFY(QTest::qWaitFor([&] { return ProcessWatcher::nameOf(cat.processId()) == "cat"; }));
    SessionHarness harness;
    QSignalSpy changed(harness.session.get(), &Session::armingChoiceChanged);
    harness.session->setArmingChoice(choice);
    // A new session already arms for the time, so setting that choice again changes nothing and
    // sends no signal.
    QCOMPARE(changed.size(), choice == ArmingChoice::AtTime ? 0 : 1);
    QCOMPARE(harness.session->armingChoice(), choice);
    if (chosen != Chosen::Nothing) {
        harness.session->chooseProgram(
            {chosen == Chosen::Process ? cat.processId() : 0, QStringLiteral("cat")});
    }

    // The fields and the action are filled in for each row, so only the choice and the program
    // decide what Start does.
    EnterFields(*harness.session, FieldList(FieldTextsOf(harness.platform.after(120))));
    harness.session->setActionText(QStringLiteral("Reboot"));
    harness.session->start();

    QStringList pids;
    for (const qint64 pid : harness.session->armedAction().programPids()) {
        pids.append(QString::number(pid));
    }
    QCOMPARE(harness.infoLines.constLast(), line.arg(cat.processId()).arg(pids.join(u", ")));
    QCOMPARE(harness.session->armedAction().waitingForProgram(), waitsForProgram);
    // The countdown counts as running while it waits for a program too; only the row with nothing
    // chosen leaves it idle.
    QCOMPARE(harness.session->countdown().running, chosen != Chosen::Nothing);
    // Cancelled first, so that the end of cat just below does not set off the armed action.
    harness.session->cancel();
    // Closing the input lets cat end by itself. The wait after it keeps the QProcess from being
    // destroyed while its program still runs.
    cat.closeWriteChannel();
    QVERIFY(cat.waitForFinished());
}

// A later start or the command line says itself what it arms for.
void TestArmingChoice::aRequestArmsItsOwnWhateverTheChoice() {
    SessionHarness harness;
    // With this choice and no program chosen, Start would be refused. The request goes through all
    // the same and arms its 300 seconds.
    harness.session->setArmingChoice(ArmingChoice::ProgramEnd);
    StartRequest request;
    request.delaySeconds = 300;
    request.actionName = QStringLiteral("Reboot");
    request.start = true;
    QCOMPARE(harness.session->applyRequest(request).kind, RequestOutcome::Kind::Done);
    QVERIFY(harness.session->countdown().running);
    QVERIFY(!harness.session->armedAction().waitingForProgram());
    QCOMPARE(harness.session->secondsLeft(), 300);
}

VANTOREL_TEST_CLASS(TestArmingChoice)
#include "tst_ArmingChoice.moc"
