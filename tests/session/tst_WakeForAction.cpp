// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/SessionHarness.h"
#include "support/TestMain.h"

#include <QObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTest>

// Checks the alarm that wakes a sleeping computer for an armed action: when it is set, moved and
// cleared, what the user reads when it is refused, and how long the computer is then held awake.
// Each test builds its own SessionHarness, drives its session and reads the results off the fake
// platform, so no state passes between tests. With the default warning the alarm lies 120 seconds
// before the event, and it needs both the wish to wake and an event whose time is known.
// runSeconds carries the countdown along, while advanceClock only moves the clock, as sleep does,
// and a call of woken() then tells the session.
class TestWakeForAction : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // QTest runs a slot ending in _data first, then calls its partner once for each row, so every
    // row starts with a fresh harness.
    void alarmFollowsTheArmedAction_data();
    void alarmFollowsTheArmedAction();
    void theChoiceReachesAnArmedAction();
    void refusalIsToldOnceAndTheActionStaysArmed_data();
    void refusalIsToldOnceAndTheActionStaysArmed();
    void anAlarmNotYetAnsweredDoesNotYetWake();
    void afterTheWakeTheComputerStaysAwakeUntilTheAction();
    void aWakeTooLateGetsTheOverdueWarning();
    void aWakeOfSomebodyElsesIsNotTheActions();
    void aProgramsEndHasNoTimeToWakeFor();
    void requestAndStatusAndHandOverCarryIt();
};

namespace {

// The harness's clock, in seconds since 1970.
qint64 Now(const FakePlatform &platform) {
    // The platform's clock is a local time, which names a moment only together with its zone.
    return FakePlatform::Moment(platform.now, platform.zone);
}

// The action armed at a time, with the wish to wake the computer for it.
void ArmWaking(SessionHarness &harness, qint64 seconds) {
    // The wish comes before the arming, so arming asks for the alarm once. The other order has its
    // own test, theChoiceReachesAnArmedAction.
    harness.session->setWakeForAction(true);
    harness.armInSeconds(seconds);
}

} // namespace

void TestWakeForAction::alarmFollowsTheArmedAction_data() {
    QTest::addColumn<QString>("change");
    QTest::addColumn<qint64>("alarmAfter"); // seconds after arming; -1: cleared

    // The warning comes 60 seconds before the event, the alarm a minute before that.
    QTest::newRow("armed") << "" << qint64(3600 - 120);
    // Postponing adds 600 seconds to the event and the alarm keeps its distance: 3600 + 600 - 120
    // = 4080 seconds after arming.
    QTest::newRow("postponed") << "postpone" << qint64(3600 + 600 - 120);
    // The new event replaces the old one and is not added to it: 7200 - 120 = 7080.
    QTest::newRow("moved by Validate") << "validate" << qint64(7200 - 120);
    QTest::newRow("cancelled") << "cancel" << qint64(-1);
    QTest::newRow("reset") << "reset" << qint64(-1);
    QTest::newRow("closed") << "close" << qint64(-1);
    QTest::newRow("the choice undone") << "undo" << qint64(-1);
}

void TestWakeForAction::alarmFollowsTheArmedAction() {
    QFETCH(QString, change);
    QFETCH(qint64, alarmAfter);

    SessionHarness harness;
    const qint64 armedAt = Now(harness.platform);
    ArmWaking(harness, 3600);
    // Checked before the change in every row, so an alarm missing afterwards was cleared and not
    // simply never set.
    QCOMPARE(harness.platform.wakeAlarm, armedAt + 3600 - 120);

    if (change == "postpone") {
        harness.session->postpone();
    } else if (change == "validate") {
        harness.enterEventIn(7200);
        harness.session->validate();
    } else if (change == "cancel") {
        harness.session->cancel();
    } else if (change == "reset") {
        harness.platform.answerYes = true;
        harness.session->reset();
    } else if (change == "close") {
        harness.session->closingSteps(QPoint());
    } else if (change == "undo") {
        harness.session->setWakeForAction(false);
    }
    // A negative alarmAfter stands for no alarm at all, so it becomes an empty optional and never
    // enters the sum.
    QCOMPARE(harness.platform.wakeAlarm,
             alarmAfter < 0 ? std::nullopt : std::optional<qint64>(armedAt + alarmAfter));
    // The countdown itself never set it anew.
    harness.runSeconds(2);
    // Clearing an alarm adds no entry to the list, so the unchanged row and the -1 rows count 1.
    // Only a postponed or moved event asks a second time and counts 2.
    QCOMPARE(harness.platform.wakeAlarmsSet.size(),
             alarmAfter == 3600 - 120 || alarmAfter < 0 ? 1 : 2);
}

void TestWakeForAction::theChoiceReachesAnArmedAction() {
    SessionHarness harness;
    harness.armInSeconds(600);
    QVERIFY(!harness.platform.wakeAlarm);
    harness.session->setWakeForAction(true);
    // The wish acts at once on a countdown already running: the alarm lies 600 - 120 = 480 seconds
    // ahead.
    QCOMPARE(harness.platform.wakeAlarm, Now(harness.platform) + 600 - 120);

    // The action runs: nothing is left to wake for, and the choice stays for the next one.
    harness.runSeconds(600);
    QCOMPARE(harness.platform.commands.size(), 1);
    QVERIFY(!harness.platform.wakeAlarm);
    QVERIFY(harness.session->wakeForAction());
    harness.armInSeconds(300);
    // Nobody set the wish again, yet the second action gets its alarm, 180 seconds ahead.
    QCOMPARE(harness.platform.wakeAlarm, Now(harness.platform) + 300 - 120);
}

void TestWakeForAction::refusalIsToldOnceAndTheActionStaysArmed_data() {
    QTest::addColumn<int>("refusal");
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("line");

    QTest::newRow("no permission")
        << int(Platform::WakeRefusal::NoPermission) << false
        << "Attention, the computer cannot be woken for Shutdown: Vantorel may not set the "
           "system's alarm clock (its helper vantorel-wake lacks the capability cap_wake_alarm). "
           "Shutdown stays armed and runs if the computer is awake at its time.";
    QTest::newRow("no real-time clock, in German")
        << int(Platform::WakeRefusal::NoClock) << true
        << "Achtung, der Rechner kann für Shutdown nicht aufgeweckt werden: Er hat keine "
           "Echtzeituhr, die ihn aus dem Ruhezustand wecken kann. Shutdown bleibt gestartet und "
           "wird ausgeführt, wenn der Rechner zu seiner Zeit wach ist.";
    QTest::newRow("wake timers off")
        << int(Platform::WakeRefusal::TimersOff) << false
        << "Attention, the computer may not be woken for Shutdown: the power plan turns wake "
           "timers off (Allow wake timers). Shutdown stays armed and runs if the computer is "
           "awake at its time.";
    // Only this row shows the platform's own text, in brackets, to the user. The other refusals
    // have a fixed sentence.
    QTest::newRow("another refusal")
        << int(Platform::WakeRefusal::Failed) << false
        << "Attention, the computer cannot be woken for Shutdown: the system refused the alarm "
           "(the reason). Shutdown stays armed and runs if the computer is awake at its time.";
}

void TestWakeForAction::refusalIsToldOnceAndTheActionStaysArmed() {
    QFETCH(int, refusal);
    QFETCH(bool, german);
    QFETCH(QString, line);

    SessionHarness harness;
    if (german) {
        harness.session->toggleLanguage();
    }
    // The answer has to be in place before arming, because arming is what asks for the alarm.
    harness.platform.wakeAnswer = {Platform::WakeRefusal(refusal), QStringLiteral("the reason")};
    // The expectation must stand before the message comes, and the test fails if it never does.
    // The log carries the platform's text in every row, also where the user's line leaves it out.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be woken: the reason"));
    ArmWaking(harness, 3600);
    QVERIFY(harness.session->countdown().running);
    QCOMPARE(harness.lastInfoLine(), line);
    QVERIFY(harness.platform.messageBoxes.isEmpty());

    harness.session->postpone();
    // Postponing continues the same countdown, so the refusal is not told again.
    QCOMPARE(harness.infoLines.count(line), 1);
    // The status keeps the wish and its outcome apart: wake is present because waking was asked
    // for, and willWake is false because no alarm was granted.
    QVERIFY(harness.session->status().wake);
    QVERIFY(!harness.session->status().wake->willWake);

    // A new countdown tells it again.
    harness.session->cancel();
    // The expectation above was used up by one message, so the second countdown needs its own.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("cannot be woken"));
    harness.armInSeconds(3600);
    QCOMPARE(harness.infoLines.count(line), 2);
}

// The helper answers a while after it is asked; the moment asked for last is the one that counts.
void TestWakeForAction::anAlarmNotYetAnsweredDoesNotYetWake() {
    SessionHarness harness;
    harness.platform.wakeAnswersLater = true;
    ArmWaking(harness, 3600);
    // Two alarms have now been asked for, at 3480 and at 4080 seconds after arming, and neither is
    // answered.
    harness.session->postpone();
    QVERIFY(!harness.session->status().wake->willWake);
    // An answer without a refusal means the alarm is set.
    harness.platform.answerWakeAlarm({});
    QVERIFY(harness.session->status().wake->willWake);
    QCOMPARE(harness.session->status().wake->at.toSecsSinceEpoch(), *harness.platform.wakeAlarm);

    // After a cancel, the answer to the cleared alarm reaches nobody.
    harness.session->cancel();
    QVERIFY(!harness.session->status().wake);
    QVERIFY(!harness.platform.answerWakeAlarm);
}

// Keeping awake is off in the settings: only the wake holds the computer awake.
void TestWakeForAction::afterTheWakeTheComputerStaysAwakeUntilTheAction() {
    SessionHarness harness("KeepAwake = False\n");
    ArmWaking(harness, 3600);
    QVERIFY(!harness.platform.keptAwake);
    // slept counts milliseconds and advanceClock takes seconds. The alarm is due 3480 seconds
    // after arming, so this wake, at 3470, comes ten seconds too early.
    harness.platform.slept += (3600 - 130) * 1000;
    harness.platform.advanceClock(3600 - 130);
    harness.platform.woken();
    QVERIFY(!harness.platform.keptAwake); // woken before its alarm: somebody else's

    // Now 3480 seconds have passed, exactly the alarm's moment, with 120 left until the event.
    harness.platform.advanceClock(10);
    harness.platform.woken();
    QVERIFY(harness.platform.keptAwake);
    // A list of one entry also shows that the early wake never asked to keep the computer awake.
    QCOMPARE(harness.platform.keepAwakeReasons,
             QStringList{"Shutdown will run on 2023-09-27 at 10:10:03"});
    QCOMPARE(harness.lastInfoLine(),
             "The computer was woken for Shutdown, which runs on 2023-09-27 at 10:10:03.");
    QVERIFY(harness.session->record().text().contains(
        ": The computer was woken for Shutdown, which runs on 2023-09-27 at 10:10:03.\n"));

    // It stays awake through the warning, and lets go for the action.
    harness.runSeconds(119);
    // One second is left. The warning came 60 seconds before the event, and the hold outlasts it.
    QVERIFY(harness.platform.keptAwake);
    QCOMPARE(harness.platform.notifications.size(), 1);
    harness.runSeconds(2);
    QCOMPARE(harness.platform.commands.size(), 1);
    QVERIFY(!harness.platform.keptAwake);
}

void TestWakeForAction::aWakeTooLateGetsTheOverdueWarning() {
    SessionHarness harness("KeepAwake = False\n");
    ArmWaking(harness, 600);
    harness.platform.slept += 700 * 1000;
    // The event was due at 600 seconds, so the computer wakes 100 seconds after it and the alarm's
    // moment, 480, is long gone.
    harness.platform.advanceClock(700);
    harness.platform.woken();
    harness.runSeconds(1);

    QVERIFY(harness.platform.commands.isEmpty());
    QCOMPARE(harness.infoLines.filter("passed while the computer slept").size(), 1);
    QVERIFY(!harness.session->record().text().contains("The computer was woken"));
    // KeepAwake is off here too, yet the computer is held awake so that the overdue warning can
    // run out.
    QVERIFY(harness.platform.keptAwake);
    QVERIFY(harness.session->countdown().overdue);
}

void TestWakeForAction::aWakeOfSomebodyElsesIsNotTheActions() {
    SessionHarness harness("KeepAwake = False\n");
    harness.armInSeconds(3600);
    // 3500 lies between 3480, where an alarm would have been, and the event at 3600. The time
    // alone would fit, so only the missing wish tells this wake apart.
    harness.platform.advanceClock(3500);
    harness.platform.woken();
    QVERIFY(!harness.platform.keptAwake);
    QVERIFY(!harness.session->record().text().contains("The computer was woken"));
}

// Not before the program ends, nor in the long warning after it.
void TestWakeForAction::aProgramsEndHasNoTimeToWakeFor() {
#ifdef Q_OS_WIN
    QSKIP("The program waited for here is a POSIX one.");
#endif
    // With so long a warning, a lead fixed at 120 seconds would still find a moment ahead after
    // the program's end and set an alarm there. The lead has to grow with the warning time.
    SessionHarness harness("WarningTime = 600\n");
    harness.session->setWakeForAction(true);
    StartRequest request;
    request.actionName = QStringLiteral("Reboot");
    request.start = true;
    QProcess program;
    program.start(QStringLiteral("sleep"), {QStringLiteral("600")});
    // A process has no id before it has started, and the request below needs it.
    QVERIFY(program.waitForStarted());
    request.afterProgram = WatchedProgram{program.processId(), {}};
    const RequestOutcome outcome = harness.session->applyRequest(request);
    QVERIFY2(outcome.kind == RequestOutcome::Kind::Done, qPrintable(outcome.text));
    QVERIFY(harness.session->armedAction().waitingForProgram());
    QVERIFY(!harness.platform.wakeAlarm);
    QVERIFY(!harness.session->status().wake);

    program.kill();
    // The end is noticed some time after the kill, so this keeps the event loop running and asks
    // again until the session has seen it.
    QTRY_VERIFY(!harness.session->armedAction().waitingForProgram());
    QVERIFY(harness.session->countdown().running);
    QVERIFY(!harness.platform.wakeAlarm);
    harness.session->cancel();
}

void TestWakeForAction::requestAndStatusAndHandOverCarryIt() {
    SessionHarness first;
    StartRequest request;
    request.delaySeconds = 1800;
    request.actionName = QStringLiteral("Reboot");
    request.start = true;
    request.wake = true;
    QCOMPARE(first.session->applyRequest(request).kind, RequestOutcome::Kind::Done);
    // The harness starts at 09:10:03 UTC. 1800 - 120 = 1680 seconds are 28 minutes, which gives
    // the 09:38:03 in the texts below.
    const qint64 alarm = Now(first.platform) + 1800 - 120;
    QCOMPARE(first.platform.wakeAlarm, alarm);
    const StatusReport report = first.session->status();
    QVERIFY(report.wake);
    QVERIFY(report.wake->willWake);
    QCOMPARE(report.wake->at.toSecsSinceEpoch(), alarm);
    // The report must survive the way to JSON and back unchanged, the wake part included.
    QCOMPARE(StatusFromJson(StatusJson(report)), report);
    QVERIFY2(StatusJson(report).contains(R"("wake":{"at":"2023-09-27T09:38:03+00:00","set":true})"),
             qPrintable(StatusJson(report)));
    // section drops the first line and keeps the rest, so the sentence about waking must be all
    // that follows it.
    QCOMPARE(StatusSentence(report, Language::German).section(u'\n', 1),
             "Der Rechner wird am 2023-09-27 um 09:38:03 aufgeweckt.");

    SessionHarness next;
    // Both harnesses start at the same time, so this lets a second pass during the hand-over. The
    // alarm is a fixed moment and must not shift by it.
    next.platform.advanceClock(1);
    QVERIFY(next.session->takeOver(first.session->handOverState()));
    // The wish was never set on this session, so it can only have come with the state handed over.
    QVERIFY(next.session->wakeForAction());
    QCOMPARE(next.platform.wakeAlarm, alarm);
}

VANTOREL_TEST_CLASS(TestWakeForAction)

#include "tst_WakeForAction.moc"
