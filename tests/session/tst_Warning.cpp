// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/SessionHarness.h"
#include "support/SystemForms.h"
#include "support/TestMain.h"

#include <QObject>
#include <QSignalSpy>
#include <QTest>

class TestWarning : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void comesOnceAtItsSecond_data();
    void comesOnceAtItsSecond();
    void clockJumpPastItsSecondStillWarns();
    void overdueActionIsWarnedFirst_data();
    void overdueActionIsWarnedFirst();
    void stepWithinItsLoopTimeRunsAtOnce();
    void systemsWordOfWakingIsHeardAtTheNextTick();
    void secondsLeftReadRight_data();
    void secondsLeftReadRight();
    void withoutNotificationsTheWindowHoldsTheWarning();
    void cancelStopsAndKeepsTheFields_data();
    void cancelStopsAndKeepsTheFields();
    void clickOnTheNotificationShowsTheWindow();
    void postponeBeforeTheWarningShowsNothing();
    void postponeMovesTheEventTenMinutesOn();
};

void TestWarning::comesOnceAtItsSecond_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("warningTime"); // 0: none comes

    QTest::newRow("a minute before, as without a setting") << QByteArray() << 60;
    QTest::newRow("30 seconds before") << QByteArray("WarningTime = 30\n") << 30;
    QTest::newRow("switched off") << QByteArray("WarningTime = 0\n") << 0;
}

void TestWarning::comesOnceAtItsSecond() {
    QFETCH(QByteArray, settings);
    QFETCH(int, warningTime);

    SessionHarness harness(settings);
    harness.armInSeconds(120, QStringLiteral("Reboot"));
    harness.runSeconds(119 - warningTime);
    QVERIFY(harness.platform.notifications.isEmpty());
    harness.runSeconds(1);
    if (warningTime == 0) {
        harness.runSeconds(warningTime + 5);
        QVERIFY(harness.platform.notifications.isEmpty());
        return;
    }
    QCOMPARE(harness.platform.notifications.size(), 1);
    const FakePlatform::Notification &warning = harness.platform.notifications.first();
    QCOMPARE(warning.summary, "Vantorel: an action will run soon");
    QCOMPARE(warning.body, QStringLiteral("Reboot will run in %1 seconds (on 2023-09-27 at "
                                          "09:12:03).")
                               .arg(warningTime));
    QCOMPARE(warning.actions.size(), 4);
    QCOMPARE(warning.actions[0].label, "Cancel");
    QCOMPARE(warning.actions[1].label, "Postpone 10 minutes");
    QCOMPARE(warning.actions[2].label, "Show");
    // A click on the notification itself.
    QCOMPARE(warning.actions[3].key, "default");
    harness.runSeconds(warningTime - 1);
    QCOMPARE(harness.platform.notifications.size(), 1);
    QVERIFY(harness.platform.commands.isEmpty());
    harness.runSeconds(1);
    QCOMPARE(harness.platform.commands, QStringList{RebootCommandLine});
    // The action ran: its warning has nothing left to offer.
    QVERIFY(!harness.platform.notificationOnScreen);
}

void TestWarning::clockJumpPastItsSecondStillWarns() {
    SessionHarness harness;
    harness.armInSeconds(3600);
    harness.runSeconds(1);
    // A resume from suspend ten seconds before the event.
    harness.platform.advanceClock(3589);
    harness.runSeconds(1);
    QCOMPARE(harness.platform.notifications.size(), 1);
    QVERIFY(harness.platform.notifications.first().body.startsWith("Shutdown will run in 9 "
                                                                   "seconds ("));
}

void TestWarning::overdueActionIsWarnedFirst_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<bool>("slept");
    QTest::addColumn<int>("wait");
    QTest::addColumn<QString>("line");

    const QString jumped =
        "The time of Shutdown, on 2023-09-27 at 10:10:03, passed while Vantorel could not act: "
        "it was stopped, or the clock jumped. So that nothing happens unannounced, Shutdown now "
        "runs in %1 seconds, unless you cancel or postpone it.";
    const QString asleep =
        "The time of Shutdown, on 2023-09-27 at 10:10:03, passed while the computer slept. So "
        "that nothing happens unannounced, Shutdown now runs in %1 seconds, unless you cancel or "
        "postpone it.";
    QTest::newRow("the clock jumped past it") << QByteArray() << false << 60 << jumped.arg(60);
    QTest::newRow("the computer slept through it") << QByteArray() << true << 60 << asleep.arg(60);
    QTest::newRow("with the warning turned off, a minute all the same")
        << QByteArray("WarningTime = 0\n") << true << 60 << asleep.arg(60);
    QTest::newRow("with a longer warning, that one")
        << QByteArray("WarningTime = 300\n") << false << 300 << jumped.arg(300);
}

// The lid opens at 08:00 on a shutdown armed for the night before: the action does not run
// under the user's hands. The warning comes first, with a fresh count of the warning time, and
// says why; the action runs only when that ends unanswered.
void TestWarning::overdueActionIsWarnedFirst() {
    QFETCH(QByteArray, settings);
    QFETCH(bool, slept);
    QFETCH(int, wait);
    QFETCH(QString, line);
    SessionHarness harness(settings);
    harness.armInSeconds(3600);
    harness.runSeconds(1);
    harness.platform.advanceClock(10 * 3600);
    if (slept) {
        harness.platform.slept += 10 * 3600 * 1000;
    }
    harness.runSeconds(1);

    QVERIFY(harness.platform.commands.isEmpty());
    QVERIFY(harness.infoLines.contains(line));
    QVERIFY(harness.session->record().text().contains(line));
    QCOMPARE(harness.platform.notifications.size(), 1);
    QVERIFY2(harness.platform.notifications.first().body.startsWith(
                 QStringLiteral("Shutdown will run in %1 seconds (on ").arg(wait)),
             qPrintable(harness.platform.notifications.first().body));
    harness.runSeconds(wait - 1);
    QVERIFY(harness.platform.commands.isEmpty());
    harness.runSeconds(1);
    QCOMPARE(harness.platform.commands.size(), 1);
}

// A countdown step comes once every loop time, so it may find the event some seconds past:
// that is no sign of anything missed.
void TestWarning::stepWithinItsLoopTimeRunsAtOnce() {
    SessionHarness harness("LoopTime = 30\n");
    harness.armInSeconds(100);
    harness.runSeconds(125);

    QCOMPARE(harness.platform.commands.size(), 1);
    QVERIFY(!harness.infoLines.join(u'\n').contains("So that nothing happens unannounced"));
}

// With a long loop time the next step would come half a minute after the lid opens; the system's
// word that the computer woke brings it to the next tick, and says sleep where the clocks do not.
void TestWarning::systemsWordOfWakingIsHeardAtTheNextTick() {
    SessionHarness harness("LoopTime = 30\n");
    harness.armInSeconds(3600);
    harness.runSeconds(1);
    QVERIFY(harness.platform.woken);
    harness.platform.advanceClock(10 * 3600);

    harness.platform.woken();
    harness.ticks(1);

    QVERIFY(harness.platform.commands.isEmpty());
    QVERIFY2(harness.lastInfoLine().contains("passed while the computer slept"),
             qPrintable(harness.lastInfoLine()));
    QCOMPARE(harness.platform.notifications.size(), 1);
}

void TestWarning::secondsLeftReadRight_data() {
    QTest::addColumn<bool>("german");
    QTest::addColumn<int>("secondsLeft");
    QTest::addColumn<QString>("body");

    QTest::newRow("one second") << false << 1
                                << "Shutdown will run in 1 second (on 2023-09-27 at 10:10:04).";
    QTest::newRow("two seconds") << false << 2
                                 << "Shutdown will run in 2 seconds (on 2023-09-27 at 10:10:04).";
    QTest::newRow("eine Sekunde")
        << true << 1 << "Shutdown wird in 1 Sekunde ausgeführt (am 2023-09-27 um 10:10:04).";
    QTest::newRow("zwei Sekunden")
        << true << 2 << "Shutdown wird in 2 Sekunden ausgeführt (am 2023-09-27 um 10:10:04).";
}

// The clock jumps to just before the event, so the warning comes with little time left.
void TestWarning::secondsLeftReadRight() {
    QFETCH(bool, german);
    QFETCH(int, secondsLeft);
    QFETCH(QString, body);

    SessionHarness harness;
    if (german) {
        harness.session->toggleLanguage();
    }
    harness.armInSeconds(3601);
    harness.runSeconds(1);
    harness.platform.advanceClock(3600 - secondsLeft - 1);
    harness.runSeconds(1);
    QCOMPARE(harness.platform.notifications.size(), 1);
    QCOMPARE(harness.platform.notifications.first().body, body);
}

// Without notifications the window carries the warning: it stays in sight with Cancel and
// Postpone until one is pressed, and only then does the countdown to hiding go on.
void TestWarning::withoutNotificationsTheWindowHoldsTheWarning() {
    SessionHarness harness;
    harness.platform.notificationsAvailable = false;
    QSignalSpy comeBack(harness.session.get(), &Session::warningWithoutNotification);
    QSignalSpy away(harness.session.get(), &Session::windowAwayRequested);
    harness.armInSeconds(61);
    harness.runSeconds(1);
    QCOMPARE(comeBack.size(), 1);
    const QString warning = "Shutdown will run in 60 seconds (on 2023-09-27 at 09:11:04).";
    QCOMPARE(harness.lastInfoLine(), warning);
    QCOMPARE(harness.session->windowWarning(), warning);

    harness.runSeconds(30);
    QCOMPARE(comeBack.size(), 1);
    QCOMPARE(away.size(), 0);
    QCOMPARE(harness.session->windowWarning(),
             "Shutdown will run in 30 seconds (on 2023-09-27 at 09:11:04).");
    // Neither the warning nor the countdown to hiding has added a line meanwhile.
    QCOMPARE(harness.lastInfoLine(), warning);

    harness.session->postpone();
    QCOMPARE(harness.session->windowWarning(), QString());
    harness.runSeconds(11);
    QCOMPARE(away.size(), 1);
}

void TestWarning::cancelStopsAndKeepsTheFields_data() {
    QTest::addColumn<bool>("fromTheNotification");
    QTest::newRow("the notification's Cancel") << true;
    QTest::newRow("the tray's Stop, the window's Cancel") << false;
}

void TestWarning::cancelStopsAndKeepsTheFields() {
    QFETCH(bool, fromTheNotification);

    SessionHarness harness;
    harness.armInSeconds(61);
    harness.runSeconds(1);
    QVERIFY(harness.platform.keptAwake);
    const QStringList fields = harness.fields();
    if (fromTheNotification) {
        harness.platform.pressNotificationButton(QStringLiteral("cancel"));
    } else {
        harness.session->cancel();
    }

    QVERIFY(!harness.session->countdown().running);
    QCOMPARE(harness.session->valueText(), "00000");
    QCOMPARE(harness.fields(), fields);
    QCOMPARE(harness.lastInfoLine(), "Shutdown was stopped.");
    QVERIFY(!harness.infoLines.contains("The 'Reset' button was pressed."));
    QVERIFY(harness.session->record().text().endsWith(": Shutdown was stopped.\n"));
    QVERIFY(!harness.platform.keptAwake);
    QVERIFY(!harness.platform.notificationOnScreen);
    harness.runSeconds(120);
    QVERIFY(harness.platform.commands.isEmpty());
}

void TestWarning::clickOnTheNotificationShowsTheWindow() {
    SessionHarness harness;
    QSignalSpy windowWanted(harness.session.get(), &Session::windowWanted);
    harness.armInSeconds(61);
    harness.runSeconds(1);
    harness.platform.pressNotificationButton(QStringLiteral("default"));
    QCOMPARE(windowWanted.size(), 1);
    QVERIFY(harness.session->countdown().running);
}

// Postpone from the tray, with no warning given yet, shows no notification.
void TestWarning::postponeBeforeTheWarningShowsNothing() {
    SessionHarness harness;
    harness.armInSeconds(3600);
    harness.session->postpone();
    QVERIFY(harness.platform.notifications.isEmpty());
}

void TestWarning::postponeMovesTheEventTenMinutesOn() {
    SessionHarness harness;
    harness.armInSeconds(61, QStringLiteral("Reboot"));
    harness.runSeconds(1);
    harness.platform.pressNotificationButton(QStringLiteral("postpone"));

    QCOMPARE(harness.fields(), (QStringList{"2023", "09", "27", "09", "21", "04"}));
    const QString line = QStringLiteral("Postponed by 10 minutes: Reboot will now run on "
                                        "2023-09-27 at 09:21:04.");
    QCOMPARE(harness.lastInfoLine(), line);
    QVERIFY(harness.session->record().text().endsWith(line + u'\n'));
    QCOMPARE(harness.platform.keepAwakeReasons.last(), "Reboot will run on 2023-09-27 at 09:21:04");
    // The notification on the screen shows the new time, and still offers its answers.
    QCOMPARE(harness.platform.notifications.size(), 2);
    QVERIFY(harness.platform.notificationOnScreen);
    QCOMPARE(harness.platform.notifications.last().body, line);
    QCOMPARE(harness.platform.notifications.last().actions.size(), 4);

    // The new time gets its own warning, a minute before.
    harness.runSeconds(599);
    QCOMPARE(harness.platform.notifications.size(), 2);
    harness.runSeconds(1);
    QCOMPARE(harness.platform.notifications.size(), 3);
    harness.runSeconds(59);
    QVERIFY(harness.platform.commands.isEmpty());
    harness.runSeconds(1);
    QCOMPARE(harness.platform.commands, QStringList{RebootCommandLine});
}

VANTOREL_TEST_CLASS(TestWarning)

#include "tst_Warning.moc"
