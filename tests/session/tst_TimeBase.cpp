// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datetime/InputState.h"
#include "support/SessionHarness.h"
#include "support/SystemForms.h"
#include "support/TestMain.h"

#include <QObject>
#include <QTest>

// What the program's timers cost while it waits, and that what they wait for comes at its
// moment: the command at its second, a zone or a clock that changed, sleep that held a timer
// back.
class TestTimeBase : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void waitingWakesTheProgramOnlyForWhatIsDue_data();
    void waitingWakesTheProgramOnlyForWhatIsDue();
    void commandStartsAtItsSecond_data();
    void commandStartsAtItsSecond();
    void systemsWordOfAChangeIsFollowedAtOnce_data();
    void systemsWordOfAChangeIsFollowedAtOnce();
    void sleepThatHeldTheTimerBackWarnsFirst_data();
    void sleepThatHeldTheTimerBackWarnsFirst();
    void heldStepLoopDisplayAndFocusDeadlineKeepTheirTicks();
};

void TestTimeBase::waitingWakesTheProgramOnlyForWhatIsDue_data() {
    QTest::addColumn<bool>("armed");
    QTest::addColumn<bool>("away");
    QTest::addColumn<int>("mostFirings"); // in the hour after the hide countdown

    QTest::newRow("nothing armed, window away") << false << true << 0;
    QTest::newRow("nothing armed, window shown") << false << false << 0;
    // The tray's time left once a minute, and a look at the clock every hour.
    QTest::newRow("armed, window away") << true << true << 61;
    // The value display once a loop time.
    QTest::newRow("armed, window shown") << true << false << 3601;
}

void TestTimeBase::waitingWakesTheProgramOnlyForWhatIsDue() {
    QFETCH(bool, armed);
    QFETCH(bool, away);
    QFETCH(int, mostFirings);

    SessionHarness harness;
    harness.session->setWindowAway(away);
    if (armed) {
        harness.armInSeconds(3 * 3600);
    }
    harness.runSeconds(20);
    QCOMPARE(harness.platform.waitingTimers(), armed ? 2 : 0);
    const int before = harness.platform.timerFirings;
    harness.runSeconds(3600);
    QVERIFY2(harness.platform.timerFirings - before <= mostFirings,
             qPrintable(QString::number(harness.platform.timerFirings - before)));
    QVERIFY(harness.platform.commands.isEmpty());
    if (armed) {
        harness.session->cancel();
        harness.ticks(1);
        QCOMPARE(harness.platform.waitingTimers(), 0);
    }
}

void TestTimeBase::commandStartsAtItsSecond_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("event");
    QTest::addColumn<bool>("away");

    QTest::newRow("a second ahead") << QByteArray() << 1 << false;
    QTest::newRow("loop time 60, window shown") << QByteArray("LoopTime = 60\n") << 90 << false;
    QTest::newRow("loop time 60, window away") << QByteArray("LoopTime = 60\n") << 90 << true;
    QTest::newRow("an hour and a half, window away") << QByteArray() << 5400 << true;
}

// The line that the action runs comes a second before the event, and the command at the
// event's very millisecond, whatever the loop time.
void TestTimeBase::commandStartsAtItsSecond() {
    QFETCH(QByteArray, settings);
    QFETCH(int, event);
    QFETCH(bool, away);

    SessionHarness harness(settings);
    harness.session->setWindowAway(away);
    const qint64 armedAt = harness.platform.timerMs;
    qint64 lineAt = -1;
    qint64 commandAt = -1;
    QObject::connect(harness.session.get(), &Session::infoLineAdded, harness.session.get(),
                     [&](const QString &line) {
                         if (line.contains(QStringLiteral("Execute() - Gewählte Aktion"))) {
                             lineAt = harness.platform.timerMs - armedAt;
                         }
                     });
    harness.platform.whileCommandRuns = [&](const QString &) {
        commandAt = harness.platform.timerMs - armedAt;
    };
    harness.armInSeconds(event);
    harness.runSeconds(event + 2);

    QCOMPARE(harness.platform.commands, QStringList{ShutdownCommandLine});
    QCOMPARE(commandAt, qint64(event) * 1000);
    QCOMPARE(lineAt, qint64(event - 1) * 1000);
    QVERIFY(!harness.platform.pauses.contains(1000));
}

void TestTimeBase::systemsWordOfAChangeIsFollowedAtOnce_data() {
    QTest::addColumn<int>("change");
    QTest::addColumn<QString>("lineStart");

    enum Change { ZoneMoved, ClockSetForward, ClockSetPastTheEvent };
    QTest::newRow("the zone changed") << int(ZoneMoved) << QStringLiteral("The time zone changed");
    QTest::newRow("the clock was set, a duration counts")
        << int(ClockSetForward) << QStringLiteral("The clock was set to another time.");
    QTest::newRow("the clock was set past the event")
        << int(ClockSetPastTheEvent) << QStringLiteral("The time of Reboot");
}

// With the window away and a long loop time nothing looks at the clock for minutes: the
// system's word of a change brings the look, within the first tick after it.
void TestTimeBase::systemsWordOfAChangeIsFollowedAtOnce() {
    QFETCH(int, change);
    QFETCH(QString, lineStart);

    SessionHarness harness("LoopTime = 60\n");
    harness.session->setWindowAway(true);
    harness.platform.zone = QTimeZone("Europe/Berlin");
    const bool duration = change == 1;
    const StartRequest request{duration ? std::nullopt
                                        : std::optional<LocalTime>(harness.platform.after(1800)),
                               duration ? std::optional<qint64>(1800) : std::nullopt,
                               QStringLiteral("Reboot"),
                               true,
                               {},
                               {},
                               {},
                               {}};
    QCOMPARE(harness.session->applyRequest(request).kind, RequestOutcome::Kind::Done);
    harness.runSeconds(30);
    const qsizetype before = harness.infoLines.size();
    switch (change) {
    case 0:
        harness.platform.now =
            LocalTimeAt(FakePlatform::Moment(harness.platform.now, harness.platform.zone),
                        QTimeZone("Asia/Tokyo"));
        harness.platform.setZone(QTimeZone("Asia/Tokyo"));
        break;
    case 1:
        harness.platform.setClock(3600);
        break;
    default:
        harness.platform.setClock(7200);
        break;
    }
    harness.ticks(1);

    const QStringList lines = harness.infoLines.mid(before);
    QVERIFY2(!lines.isEmpty() && lines.first().startsWith(lineStart),
             qPrintable(lines.join(u'\n')));
    QVERIFY(harness.platform.commands.isEmpty());
}

void TestTimeBase::sleepThatHeldTheTimerBackWarnsFirst_data() {
    QTest::addColumn<bool>("systemSaysItWoke");

    QTest::newRow("logind's word of waking") << true;
    QTest::newRow("no word: the next look finds it") << false;
}

// The timers stand still while the computer sleeps; the boot-time clock runs on. The first look
// after it, on the system's word or the next that a timer brings, finds the event passed
// unseen and the look later than the program meant: the warning comes first.
void TestTimeBase::sleepThatHeldTheTimerBackWarnsFirst() {
    QFETCH(bool, systemSaysItWoke);

    SessionHarness harness;
    harness.session->setWindowAway(true);
    harness.armInSeconds(600, QStringLiteral("Reboot"));
    harness.runSeconds(100);
    harness.platform.slept += 3 * 3600 * 1000;
    harness.platform.advanceClock(3 * 3600);
    if (systemSaysItWoke) {
        harness.platform.woken();
        harness.ticks(1);
    } else {
        // Away, the tray's time left is looked at once a minute.
        harness.runSeconds(60);
    }

    QVERIFY(harness.platform.commands.isEmpty());
    QVERIFY2(harness.lastInfoLine().contains("passed while the computer slept"),
             qPrintable(harness.lastInfoLine()));
    harness.runSeconds(OverdueWarningSeconds + 1);
    QCOMPARE(harness.platform.commands, QStringList{RebootCommandLine});
}

// A held step, the loop display and the focus deadline each get the ticks they wait for, on
// the grid of 250 ms, and none is waited for once it is done.
void TestTimeBase::heldStepLoopDisplayAndFocusDeadlineKeepTheirTicks() {
    SessionHarness harness;
    const Step secondPlus{Field::Second, 1};
    harness.session->pressStep(secondPlus);
    harness.ticks(HeldStep::RepeatDelayTicks - 1);
    const QString pressed = harness.fields()[5];
    harness.ticks(3);
    QCOMPARE(harness.fields()[5].toInt(), (pressed.toInt() + 3) % 60);
    harness.session->releaseStep();
    harness.session->showLoopTime();
    harness.ticks(3 * TicksPerSecond / 2 - 1);
    QCOMPARE(harness.session->valueTitle(), "Loop Time [sec]");
    harness.ticks(1);
    QCOMPARE(harness.session->valueTitle(), "Remainig Seconds");

    harness.session->beginFieldEntry(Field::Minute);
    harness.session->editField(Field::Minute, QStringLiteral("4"));
    harness.session->editField(Field::Minute, QStringLiteral("45"));
    int deadlines = 0;
    QObject::connect(harness.session.get(), &Session::focusDeadlineReached, harness.session.get(),
                     [&deadlines] { ++deadlines; });
    harness.ticks(FocusDeadlineTicks - 1);
    QCOMPARE(deadlines, 0);
    harness.ticks(1);
    QCOMPARE(deadlines, 1);
    QCOMPARE(harness.platform.waitingTimers(), 0);
}

VANTOREL_TEST_CLASS(TestTimeBase)

#include "tst_TimeBase.moc"
