#include "tst_Warning.h"

#include "support/SessionHarness.h"
#include "support/SystemForms.h"

#include <QSignalSpy>
#include <QTest>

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
    QCOMPARE(warning.summary, "Vantorel: an action is about to run");
    QCOMPARE(warning.body,
             QStringLiteral("Reboot runs at 2023-09-27 09:12:03, in %1 seconds.").arg(warningTime));
    QCOMPARE(warning.actions.size(), 2);
    QCOMPARE(warning.actions[0].label, "Cancel");
    QCOMPARE(warning.actions[1].label, "Postpone 10 minutes");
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
    QVERIFY(harness.platform.notifications.first().body.endsWith(", in 9 seconds."));

    // Past the event itself: no warning is due any more, the action runs.
    SessionHarness late;
    late.armInSeconds(3600);
    late.platform.advanceClock(7200);
    late.runSeconds(1);
    QVERIFY(late.platform.notifications.isEmpty());
    QCOMPARE(late.platform.commands.size(), 1);
}

void TestWarning::withoutNotificationsTheWindowComesBack() {
    SessionHarness harness;
    harness.platform.notificationsAvailable = false;
    QSignalSpy comeBack(harness.session.get(), &Session::warningWithoutNotification);
    harness.armInSeconds(61);
    harness.runSeconds(1);
    QCOMPARE(comeBack.size(), 1);
    QCOMPARE(harness.lastInfoLine(), "Shutdown runs at 2023-09-27 09:11:04, in 60 seconds.");
    harness.runSeconds(30);
    QCOMPARE(comeBack.size(), 1);
}

void TestWarning::cancelStopsLikeReset() {
    SessionHarness harness;
    harness.armInSeconds(61);
    harness.runSeconds(1);
    QVERIFY(harness.platform.keptAwake);
    harness.platform.pressNotificationButton(QStringLiteral("cancel"));

    QVERIFY(!harness.session->countdown().running);
    QCOMPARE(harness.lastInfoLine(), "The 'Reset' button was pressed.");
    QVERIFY(harness.session->record().text().endsWith(": Shutdown was stopped.\n"));
    QVERIFY(!harness.platform.keptAwake);
    harness.runSeconds(120);
    QVERIFY(harness.platform.commands.isEmpty());
}

void TestWarning::postponeMovesTheEventTenMinutesOn() {
    SessionHarness harness;
    harness.armInSeconds(61, QStringLiteral("Reboot"));
    harness.runSeconds(1);
    harness.platform.pressNotificationButton(QStringLiteral("postpone"));

    QCOMPARE(harness.fields(), (QStringList{"2023", "09", "27", "09", "21", "04"}));
    const QString line = QStringLiteral("Postponed by 10 minutes: Reboot now runs at "
                                        "2023-09-27 09:21:04.");
    QCOMPARE(harness.lastInfoLine(), line);
    QVERIFY(harness.session->record().text().endsWith(line + u'\n'));
    QCOMPARE(harness.platform.keepAwakeReasons.last(), "Reboot runs at 2023-09-27 09:21:04");

    // The new time gets its own warning, a minute before.
    harness.runSeconds(599);
    QCOMPARE(harness.platform.notifications.size(), 1);
    harness.runSeconds(1);
    QCOMPARE(harness.platform.notifications.size(), 2);
    harness.runSeconds(59);
    QVERIFY(harness.platform.commands.isEmpty());
    harness.runSeconds(1);
    QCOMPARE(harness.platform.commands, QStringList{RebootCommandLine});
}
