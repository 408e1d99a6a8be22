// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/Session.h"
#include "support/FakeTimePlatform.h"
#include "support/PrivateBus.h"
#include "support/SessionInput.h"
#include "support/TestMain.h"

#include <QDir>
#include <QFile>
#include <QObject>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

// Runs a Session against mocked notification and logind services on two private buses, while
// clock, ticks and shell stay fake. initTestCase must succeed first: it starts buses and mocks and
// sets the addresses that the program's own connections read. A test then arms an action, moves
// the fake clock and ticks by hand, emits the signals the services would send, and reads the calls
// and locks the mocks hold. Messages cross the bus asynchronously, so results that hang on one are
// awaited with the QTRY macros, which keep the event loop running. The mocks outlive a single
// test, and their recorded calls add up.
class TestSessionOnTheBus : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    // Qt Test runs the slots in the order declared here. This one counts Notify calls from zero
    // and expects the notification id 1, so a test that raises a warning in the shared mock must
    // not be put before it.
    void warningsPostponeRenewsAndCancelLetsTheMachineSleep();
    void logindsWakingMakesAPassedEventWarnFirst();
    void suspendFollowsLogindsAnswer_data();
    void suspendFollowsLogindsAnswer();
    void wokenForTheActionTheLockIsHeldUntilIt();

private:
    bool m_busesStarted = false;
};

namespace {

const QString NotificationService = QStringLiteral("org.freedesktop.Notifications");
const QString LogindService = QStringLiteral("org.freedesktop.login1");

// The real notifications and logind over D-Bus, the fake clock and shell of the tests.
class BusPlatform final : public FakeTimePlatform {
public:
    // The tests look for commands in platform.fake.commands, so a command has to reach this one
    // fake to be seen there. That is also what gives the isEmpty() checks below their meaning.
    void runCommand(const QString &line, QObject *context,
                    std::function<void(const CommandOutcome &)> ended) override {
        fake.runCommand(line, context, std::move(ended));
    }
};

// The buses live as long as the test executable: the program's own connections to the
// session and system bus are made once per process.
PrivateBus &SessionBus() {
    // Built at the first call and destroyed at exit. Starting is left to initTestCase, because
    // start() can fail and its error text has to reach a test result.
    static PrivateBus bus(PrivateBus::Kind::Session);
    return bus;
}

PrivateBus &SystemBus() {
    static PrivateBus bus(PrivateBus::Kind::System);
    return bus;
}

// Asks the mock afresh at each call. QTRY_COMPARE repeats its expression until it matches, so it
// sees a lock come or go between two calls.
QStringList LockReasons() {
    return LogindLockReasons(MockService(SystemBus().connection(), LogindService,
                                         QStringLiteral("/org/freedesktop/login1")));
}

} // namespace

void TestSessionOnTheBus::initTestCase() {
    // Each QVERIFY2 leaves the function on failure, and Qt Test then skips the test functions. So
    // a mock is started on a running bus, and the addresses are read from buses that are up.
    QVERIFY2(SessionBus().start(), qPrintable(SessionBus().error()));
    QVERIFY2(SystemBus().start(), qPrintable(SystemBus().error()));
    QVERIFY2(SessionBus().startMock(QStringLiteral("notification_daemon"), NotificationService),
             qPrintable(SessionBus().error()));
    QVERIFY2(SystemBus().startMock(QStringLiteral("logind"), LogindService),
             qPrintable(SystemBus().error()));
    // What the program's own bus connections find.
    qputenv("DBUS_SESSION_BUS_ADDRESS", SessionBus().address().toUtf8());
    qputenv("DBUS_SYSTEM_BUS_ADDRESS", SystemBus().address().toUtf8());
}

void TestSessionOnTheBus::warningsPostponeRenewsAndCancelLetsTheMachineSleep() {
    QTemporaryDir folder;
    BusPlatform platform;
    Session session(platform, folder.path());
    session.initialise();
    // The fake clock stands at 09:10:03, so 61 seconds later is 09:11:04, the time in the lock's
    // reason. That is one second more than the 60 at which the warning is due.
    ArmAt(session, platform.fake.after(61), QStringLiteral("Reboot"));
    QTRY_COMPARE(LockReasons(), QStringList{"Reboot will run on 2023-09-27 at 09:11:04"});

    // Four ticks pass with 61 seconds left and four more with 60. A single Notify after all eight
    // shows that further ticks within the same second do not warn again.
    PassTicks(platform.fake, 4);
    platform.fake.advanceClock(1);
    PassTicks(platform.fake, 4);
    const MockService notifications(SessionBus().connection(), NotificationService,
                                    QStringLiteral("/org/freedesktop/Notifications"));
    QTRY_COMPARE(notifications.callsOf(QStringLiteral("Notify")).size(), 1);
    const QVariantList notify = notifications.callsOf(QStringLiteral("Notify")).first();
    // Argument 5 of Notify is the list of actions, a key followed by its label. The key "default"
    // stands for a click on the notification itself.
    QCOMPARE(notify.value(5).toStringList(),
             (QStringList{"cancel", "Cancel", "postpone", "Postpone 10 minutes", "show", "Show",
                          "default", "Show Vantorel"}));

    // Show brings the window, as a click on the notification does where the desktop allows one.
    QSignalSpy windowWanted(&session, &Session::windowWanted);
    QVERIFY(notifications.emitSignal(QStringLiteral("ActionInvoked"), QStringLiteral("us"),
                                     {1u, QStringLiteral("show")}));
    QTRY_COMPARE(windowWanted.size(), 1);
    // Showing the window must leave the countdown alone; the postponing below still needs it.
    QVERIFY(session.countdown().running);

    // Postpone renews the notification in place with the new time.
    QVERIFY(notifications.emitSignal(QStringLiteral("ActionInvoked"), QStringLiteral("us"),
                                     {1u, QStringLiteral("postpone")}));
    QTRY_COMPARE(notifications.callsOf(QStringLiteral("Notify")).size(), 2);
    const QVariantList renewed = notifications.callsOf(QStringLiteral("Notify")).last();
    // Argument 1 of Notify is the id of the notification to replace, and 1 is the id the first
    // call got. Argument 4 is the body: 09:11:04 plus 10 minutes gives 09:21:04.
    QCOMPARE(renewed.value(1).toUInt(), 1u);
    QCOMPARE(renewed.value(4).toString(),
             "Postponed by 10 minutes: Reboot will now run on 2023-09-27 at 09:21:04.");

    // The id is still 1, since the renewed notification took the place of the first.
    QVERIFY(notifications.emitSignal(QStringLiteral("ActionInvoked"), QStringLiteral("us"),
                                     {1u, QStringLiteral("cancel")}));
    QTRY_VERIFY(!session.countdown().running);
    QTRY_COMPARE(LockReasons(), QStringList());
    QVERIFY(session.record().text().endsWith(": Reboot was stopped.\n"));
}

// The clocks here show no sleep at all: only logind's word tells the session that the computer
// slept through the event.
void TestSessionOnTheBus::logindsWakingMakesAPassedEventWarnFirst() {
    QTemporaryDir folder;
    BusPlatform platform;
    Session session(platform, folder.path());
    QStringList lines;
    QObject::connect(&session, &Session::infoLineAdded, &session,
                     [&lines](const QString &line) { lines.append(WithoutLineNumber(line)); });
    session.initialise();
    ArmAt(session, platform.fake.after(600), QStringLiteral("Reboot"));
    PassTicks(platform.fake, 1);

    const MockService logind(SystemBus().connection(), LogindService,
                             QStringLiteral("/org/freedesktop/login1"));
    QVERIFY(logind.emitSignal(QStringLiteral("PrepareForSleep"), QStringLiteral("b"), {true}));
    // The clock goes from 09:10:03 to 17:10:03 between the two signals, well past the event at
    // 09:20:03.
    platform.fake.advanceClock(8 * 3600);
    QVERIFY(logind.emitSignal(QStringLiteral("PrepareForSleep"), QStringLiteral("b"), {false}));
    // The signal has to arrive before the next tick. A tick that came first would meet a passed
    // event without knowing of the sleep.
    QTRY_VERIFY(session.countdown().wokeSinceLastStep);
    PassTicks(platform.fake, 1);

    QVERIFY(platform.fake.commands.isEmpty());
    QCOMPARE(lines.last(),
             "The time of Reboot, on 2023-09-27 at 09:20:03, passed while the computer slept. So "
             "that nothing happens unannounced, Reboot now runs in 60 seconds, unless you cancel "
             "or postpone it.");
    // The new countdown of 60 seconds is still running here.
    session.cancel();
}

void TestSessionOnTheBus::suspendFollowsLogindsAnswer_data() {
    QTest::addColumn<QString>("canSuspend");

    QTest::newRow("CanSuspend yes") << QStringLiteral("yes");
    QTest::newRow("CanSuspend no") << QStringLiteral("no");
}

// Suspend is listed while logind says yes, and then taken through it once the machine may
// sleep again; when logind says no, the list tells why it is missing.
void TestSessionOnTheBus::suspendFollowsLogindsAnswer() {
    QFETCH(QString, canSuspend);
    const MockService logind(SystemBus().connection(), LogindService,
                             QStringLiteral("/org/freedesktop/login1"));
    // Has to come before initialise(), since the action list and its lines are checked right after
    // that call.
    QVERIFY(logind.replaceMethod(QStringLiteral("CanSuspend"), QString(), QStringLiteral("s"),
                                 QStringLiteral("ret = '%1'").arg(canSuspend)));
    // The mock keeps the calls of earlier rows and tests, so the check below skips this many and
    // looks at the calls of this row alone.
    const qsizetype suspendsBefore = logind.callsOf(QStringLiteral("Suspend")).size();
    QTemporaryDir folder;
    BusPlatform platform;
    Session session(platform, folder.path());
    QStringList lines;
    // Connected before initialise(), because the line about the missing Suspend is added during
    // that call.
    QObject::connect(&session, &Session::infoLineAdded, &session,
                     [&lines](const QString &line) { lines.append(WithoutLineNumber(line)); });
    session.initialise();

    const bool offered = canSuspend == u"yes";
    // With "yes" the first three are Shutdown, Suspend, Lock. With "no" Suspend drops out, the
    // rest move up, and Hibernate comes third.
    QCOMPARE(session.actionItems().mid(0, 3), (QStringList{"Shutdown", offered ? "Suspend" : "Lock",
                                                           offered ? "Lock" : "Hibernate"}));
    QCOMPARE(lines.contains("Suspend is not in the action list: the system does not let this "
                            "user suspend the computer (CanSuspend: no)."),
             !offered);
    if (!offered) {
        return;
    }
    ArmAt(session, platform.fake.after(5), QStringLiteral("Suspend"));
    QTRY_COMPARE(LockReasons(), QStringList{"Suspend will run on 2023-09-27 at 09:10:08"});
    for (int second = 0; second < 5; ++second) {
        platform.fake.advanceClock(1);
        PassTicks(platform.fake, 4);
    }

    // One call, with false for logind's "interactive" argument, so the user is not asked to
    // authenticate.
    QCOMPARE(logind.callsOf(QStringLiteral("Suspend")).mid(suspendsBefore),
             QList<QVariantList>{{false}});
    QCOMPARE(lines.last(), "Suspend was asked of the system.");
    QVERIFY(platform.fake.commands.isEmpty());
    QTRY_COMPARE(LockReasons(), QStringList());
}

// Keeping awake is off in the settings: only logind's word that the computer woke for the action
// takes the lock, so that it does not sleep again before the warning.
void TestSessionOnTheBus::wokenForTheActionTheLockIsHeldUntilIt() {
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("_Settings")));
    QFile settings(folder.filePath(QStringLiteral("_Settings/Settings.txt")));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("KeepAwake = False\n");
    settings.close();
    BusPlatform platform;
    Session session(platform, folder.path());
    session.initialise();
    session.setWakeForAction(true);
    ArmAt(session, platform.fake.after(600), QStringLiteral("Reboot"));
    // 480 seconds after 09:10:03 is 09:18:03, two minutes before the action at 09:20:03.
    QCOMPARE(platform.fake.wakeAlarm,
             FakePlatform::Moment(platform.fake.now, platform.fake.zone) + 600 - 120);
    // In the tests above, arming alone takes a lock. Here the setting prevents that, so the lock
    // seen after the waking must come from the waking.
    QCOMPARE(LockReasons(), QStringList());

    const MockService logind(SystemBus().connection(), LogindService,
                             QStringLiteral("/org/freedesktop/login1"));
    QVERIFY(logind.emitSignal(QStringLiteral("PrepareForSleep"), QStringLiteral("b"), {true}));
    platform.fake.advanceClock(600 - 120);
    QVERIFY(logind.emitSignal(QStringLiteral("PrepareForSleep"), QStringLiteral("b"), {false}));
    QTRY_COMPARE(LockReasons(), QStringList{"Reboot will run on 2023-09-27 at 09:20:03"});
    QVERIFY(session.record().text().contains(
        "The computer was woken for Reboot, which runs on 2023-09-27 at 09:20:03."));

    session.cancel();
    QTRY_COMPARE(LockReasons(), QStringList());
    // Cancelling also withdraws the alarm, so the computer is not woken for an action that no
    // longer stands.
    QVERIFY(!platform.fake.wakeAlarm);
}

VANTOREL_TEST_CLASS(TestSessionOnTheBus)

#include "tst_SessionOnTheBus.moc"
