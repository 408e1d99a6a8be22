// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/DesktopNotifications.h"
#include "support/PrivateBus.h"
#include "support/TestMain.h"

#include <QDBusMetaType>
#include <QElapsedTimer>
#include <QObject>
#include <QSignalSpy>
#include <QTest>

// Checks what a desktop notification sends over D-Bus and which of the service's signals it passes
// on. Most tests start a private bus with a fake service, show a notification through
// DesktopNotifications, then either read back the Notify calls the fake received or let it emit
// signals. Where a signal must not arrive, a second notification on the same bus marks the point
// at which waiting can stop. The class is declared again in tst_DesktopNotifications.h, so the
// slots in both places must stay the same.
class TestDesktopNotifications : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void notificationCarriesItsTextsAndActions();
    void bodyShowsAsPlainText_data();
    void bodyShowsAsPlainText();
    void aNewNotificationTakesThePlaceOfTheShownOne();
    void onlyTheShownNotificationsActionsArrive_data();
    void onlyTheShownNotificationsActionsArrive();
    void closingIsReportedOnceForTheShownNotification_data();
    void closingIsReportedOnceForTheShownNotification();
    void showFailsSoonWithoutAnAnsweringService_data();
    void showFailsSoonWithoutAnAnsweringService();
};

namespace {

const QString NotificationsService = QStringLiteral("org.freedesktop.Notifications");
const QString NotificationsPath = QStringLiteral("/org/freedesktop/Notifications");

// The fake service numbers new notifications 1, 2, ... in the order it gets them; the
// bystander shows the first.
constexpr uint BystanderId = 1;
// These two hold only if the bystander has shown first. It takes 1, the next new notification gets
// 2, and one shown after that was closed gets 3.
constexpr uint FirstId = 2;
constexpr uint SecondId = 3;
// The test using this id shows just two notifications, so the service has not handed out 7.
constexpr uint UnknownId = 7;

const QList<NotificationAction> WarningActions{
    {QStringLiteral("cancel"), QStringLiteral("Abbrechen")},
    {QStringLiteral("postpone"), QStringLiteral("10 Minuten später")}};

// A private session bus with the fake notification service on it.
class NotificationBus {
public:
    // The fake service offers markup in the body unless capabilities say otherwise.
    bool start(const QString &capabilities = QString()) {
        // A null string leaves the service its defaults, while an empty one that is not null would
        // still be sent as a capability list. "body actions" becomes {"capabilities": "body
        // actions"}; the text goes in unescaped, so it must hold no quotes or backslashes.
        const QString parameters =
            capabilities.isNull() ? QStringLiteral("{}")
                                  : QStringLiteral("{\"capabilities\": \"%1\"}").arg(capabilities);
        // The bus has to run before the service can join it; if it fails to start, the service is
        // not tried.
        return m_bus.start() && m_bus.startMock(QStringLiteral("notification_daemon"),
                                                NotificationsService, parameters);
    }
    QString error() const { return m_bus.error(); }
    QDBusConnection connection() const { return m_bus.connection(); }
    MockService service() const {
        return {m_bus.connection(), NotificationsService, NotificationsPath};
    }

private:
    PrivateBus m_bus{PrivateBus::Kind::Session};
};

// notificationCarriesItsTextsAndActions compares against these very texts, so a change here must
// be made there too.
bool Show(DesktopNotifications &notifications) {
    return notifications.show(QStringLiteral("Ausschalten um 22:00"),
                              QStringLiteral("Noch 1 Minute"), WarningActions);
}

// The signature "us" must match the values in order: an unsigned id, then the action's key.
bool EmitActionInvoked(const MockService &service, uint id, const QString &key) {
    return service.emitSignal(QStringLiteral("ActionInvoked"), QStringLiteral("us"), {id, key});
}

QStringList Keys(const QSignalSpy &actions) {
    QStringList keys;
    for (const QList<QVariant> &arguments : actions) {
        keys << arguments.constFirst().toString();
    }
    return keys;
}

// Another program's notification on the same bus, shown before the one under test. The
// service's signals arrive in the order it sent them, so once an action on the bystander has
// come, everything the service sent before it has reached the one under test as well.
class Bystander {
public:
    // The spy needs a finished notifications object, so m_notifications must stay declared before
    // m_actions. Spying from construction on also means that no action is missed.
    explicit Bystander(const QDBusConnection &bus)
        : m_notifications(bus), m_actions(&m_notifications, &DesktopNotifications::actionInvoked) {}

    // Must come before the notification under test is shown, or the ids above no longer fit.
    bool show() { return Show(m_notifications); }

    // The wait runs the event loop, which lets pending signals be delivered. It looks for "last"
    // at the end of the list because the bystander may have received "postpone" before it. The
    // result is false if the signal can't be sent or doesn't arrive in time.
    bool settle(const MockService &service) {
        const QString last = QStringLiteral("last");
        return EmitActionInvoked(service, BystanderId, last) &&
               QTest::qWaitFor([&] { return Keys(m_actions).endsWith(last); });
    }

private:
    DesktopNotifications m_notifications;
    QSignalSpy m_actions;
};

} // namespace

void TestDesktopNotifications::notificationCarriesItsTextsAndActions() {
    NotificationBus bus;
    QVERIFY2(bus.start(), qPrintable(bus.error()));
    DesktopNotifications notifications(bus.connection());

    QVERIFY(Show(notifications));

    const QList<QVariantList> calls = bus.service().callsOf(QStringLiteral("Notify"));
    QCOMPARE(calls.size(), 1);
    const QVariantList &call = calls.constFirst();
    // A failed comparison leaves the test here, so the at() calls below stay within the list.
    QCOMPARE(call.size(), 8);
    QCOMPARE(call.at(0).toString(), QStringLiteral("Vantorel"));
    // An id of 0 asks for a new notification instead of replacing one.
    QCOMPARE(call.at(1).toUInt(), 0u);
    // The icon installed with the program, by its name.
    QCOMPARE(call.at(2).toString(), QStringLiteral(VANTOREL_APPLICATION_ID));
    QCOMPARE(call.at(3).toString(), QStringLiteral("Ausschalten um 22:00"));
    QCOMPARE(call.at(4).toString(), QStringLiteral("Noch 1 Minute"));
    // The actions travel as one flat list of key and label in turn, so two actions make four
    // strings.
    QCOMPARE(call.at(5).toStringList(),
             QStringList({QStringLiteral("cancel"), QStringLiteral("Abbrechen"),
                          QStringLiteral("postpone"), QStringLiteral("10 Minuten später")}));
    // The hints arrive as a nested D-Bus value, which qdbus_cast unpacks into a map.
    const auto hints = qdbus_cast<QVariantMap>(call.at(6));
    QCOMPARE(hints.keys(), QStringList{QStringLiteral("urgency")});
    // Services read the urgency only as a byte.
    const QVariant urgency = hints.value(QStringLiteral("urgency"));
    // The type is checked apart from the value, since toInt() would give 1 for a wider integer as
    // well.
    QCOMPARE(urgency.metaType(), QMetaType::fromType<uchar>());
    QCOMPARE(urgency.toInt(), 1);
    // The warning stays until the user or the program closes it.
    QCOMPARE(call.at(7), QVariant(0));
}

void TestDesktopNotifications::bodyShowsAsPlainText_data() {
    QTest::addColumn<QString>("capabilities");
    QTest::addColumn<QString>("sentBody");

    // Both rows show the same body. With body-markup on offer it must be escaped, so "&&" is sent
    // as "&amp;&amp;"; otherwise the service would take "<b>" for a tag.
    QTest::newRow("service reads markup")
        << QStringLiteral("body body-markup actions")
        << QStringLiteral("cp a.txt &quot;&lt;b&gt;&quot; &amp;&amp; poweroff");
    // Without body-markup the body must go out unchanged, or the user would read the entities
    // themselves.
    QTest::newRow("service shows plain text")
        << QStringLiteral("body actions") << QStringLiteral("cp a.txt \"<b>\" && poweroff");
}

void TestDesktopNotifications::bodyShowsAsPlainText() {
    QFETCH(QString, capabilities);
    QFETCH(QString, sentBody);

    NotificationBus bus;
    QVERIFY2(bus.start(capabilities), qPrintable(bus.error()));
    DesktopNotifications notifications(bus.connection());

    QVERIFY(notifications.show(QStringLiteral("a < b"),
                               QStringLiteral("cp a.txt \"<b>\" && poweroff"), WarningActions));

    const QList<QVariantList> calls = bus.service().callsOf(QStringLiteral("Notify"));
    QCOMPARE(calls.size(), 1);
    // The summary is plain text on every service.
    QCOMPARE(calls.constFirst().at(3).toString(), QStringLiteral("a < b"));
    QCOMPARE(calls.constFirst().at(4).toString(), sentBody);
}

void TestDesktopNotifications::aNewNotificationTakesThePlaceOfTheShownOne() {
    NotificationBus bus;
    QVERIFY2(bus.start(), qPrintable(bus.error()));
    DesktopNotifications notifications(bus.connection());

    QVERIFY(Show(notifications));
    // The second call replaces notification 1, which keeps its id; that is why close() afterwards
    // must name 1.
    QVERIFY(Show(notifications));
    notifications.close();
    QVERIFY(Show(notifications));

    const MockService service = bus.service();
    QList<uint> replacedIds;
    for (const QVariantList &call : service.callsOf(QStringLiteral("Notify"))) {
        replacedIds << call.at(1).toUInt();
    }
    // No bystander shows here, so the first id is 1 and not FirstId.
    const uint firstShown = 1;
    // After close() nothing is on screen to replace.
    QCOMPARE(replacedIds, QList<uint>({0, firstShown, 0}));
    const QList<QVariantList> closings = service.callsOf(QStringLiteral("CloseNotification"));
    QCOMPARE(closings.size(), 1);
    QCOMPARE(closings.constFirst().constFirst().toUInt(), firstShown);
}

void TestDesktopNotifications::onlyTheShownNotificationsActionsArrive_data() {
    QTest::addColumn<uint>("notificationId");
    QTest::addColumn<bool>("arrives");

    QTest::newRow("the shown one") << SecondId << true;
    QTest::newRow("one closed before") << FirstId << false;
    QTest::newRow("another program's") << BystanderId << false;
}

void TestDesktopNotifications::onlyTheShownNotificationsActionsArrive() {
    QFETCH(uint, notificationId);
    QFETCH(bool, arrives);

    NotificationBus bus;
    QVERIFY2(bus.start(), qPrintable(bus.error()));
    const MockService service = bus.service();
    Bystander bystander(bus.connection());
    QVERIFY(bystander.show());
    DesktopNotifications notifications(bus.connection());
    QSignalSpy actions(&notifications, &DesktopNotifications::actionInvoked);
    QVERIFY(Show(notifications));
    // Closing in between makes the next Show open a new notification with id 3 instead of
    // replacing 2.
    notifications.close();
    QVERIFY(Show(notifications));

    QVERIFY(EmitActionInvoked(service, notificationId, QStringLiteral("postpone")));
    // "postpone" was sent before the bystander's "last", so after this an empty list means it was
    // turned away, not that it is late.
    QVERIFY(bystander.settle(service));

    QCOMPARE(Keys(actions), arrives ? QStringList{QStringLiteral("postpone")} : QStringList());
}

void TestDesktopNotifications::closingIsReportedOnceForTheShownNotification_data() {
    QTest::addColumn<bool>("byTheProgram");
    QTest::addColumn<uint>("closedByTheService");
    QTest::addColumn<int>("closings");

    // The 0 is not used in this row, as the program closes the notification itself.
    QTest::newRow("by the program") << true << 0u << 1;
    QTest::newRow("by the user") << false << FirstId << 1;
    QTest::newRow("an unknown one") << false << UnknownId << 0;
}

void TestDesktopNotifications::closingIsReportedOnceForTheShownNotification() {
    QFETCH(bool, byTheProgram);
    QFETCH(uint, closedByTheService);
    QFETCH(int, closings);

    NotificationBus bus;
    QVERIFY2(bus.start(), qPrintable(bus.error()));
    const MockService service = bus.service();
    Bystander bystander(bus.connection());
    QVERIFY(bystander.show());
    DesktopNotifications notifications(bus.connection());
    QSignalSpy closed(&notifications, &DesktopNotifications::closed);
    QVERIFY(Show(notifications));

    if (byTheProgram) {
        // The service answers with a closing signal of its own, which must not count again.
        notifications.close();
    } else {
        const uint dismissedByTheUser = 2;
        QVERIFY(service.emitSignal(QStringLiteral("NotificationClosed"), QStringLiteral("uu"),
                                   {closedByTheService, dismissedByTheUser}));
    }
    // Gives the service's own closing signal time to arrive; if it were counted too, the result
    // would be 2.
    QVERIFY(bystander.settle(service));

    QCOMPARE(closed.count(), closings);
}

void TestDesktopNotifications::showFailsSoonWithoutAnAnsweringService_data() {
    QTest::addColumn<bool>("busRuns");
    QTest::addColumn<bool>("serviceHangs");

    // As in a session without a desktop.
    QTest::newRow("no session bus") << false << false;
    // A service can hang only where a bus runs, so serviceHangs needs busRuns.
    QTest::newRow("no notification service") << true << false;
    QTest::newRow("a service that never answers") << true << true;
}

void TestDesktopNotifications::showFailsSoonWithoutAnAnsweringService() {
    QFETCH(bool, busRuns);
    QFETCH(bool, serviceHangs);

    // Uses the bare bus because NotificationBus would always start a service as well.
    PrivateBus bus(PrivateBus::Kind::Session);
    if (busRuns) {
        QVERIFY2(bus.start(), qPrintable(bus.error()));
    }
    if (serviceHangs) {
        QVERIFY2(bus.startMock(QStringLiteral("notification_daemon"), NotificationsService),
                 qPrintable(bus.error()));
        // The mock first starts normally, then its Notify is swapped for one that sleeps. The
        // signature has to describe the same eight arguments that the program sends.
        const MockService service(bus.connection(), NotificationsService, NotificationsPath);
        // The service stays stuck until the bus ends it.
        QVERIFY(service.replaceMethod(QStringLiteral("Notify"), QStringLiteral("susssasa{sv}i"),
                                      QStringLiteral("u"), QStringLiteral("time.sleep(3600)")));
    }
    DesktopNotifications notifications(bus.connection());
    QElapsedTimer elapsed;
    // Started only now, so the time spent on bringing up the bus and the mock doesn't count.
    elapsed.start();

    QVERIFY(!Show(notifications));

    // D-Bus waits 25 seconds by default; the window must not freeze that long.
    QCOMPARE_LT(elapsed.elapsed(), 5000);
}

VANTOREL_TEST_CLASS(TestDesktopNotifications)

#include "tst_DesktopNotifications.moc"
