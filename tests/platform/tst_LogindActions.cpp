// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/LogindActions.h"
#include "support/PrivateBus.h"
#include "support/TestMain.h"

#include <QObject>
#include <QTest>

// Suspend and Lock against a fake logind on a private system bus.
class TestLogindActions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test finds these slots by name: a slot ending in _data fills a table, and its namesake
    // without the ending runs once for each row.
    void suspendIsOfferedWhenLogindSaysYes_data();
    void suspendIsOfferedWhenLogindSaysYes();
    void lockIsOfferedForAFoundSession_data();
    void lockIsOfferedForAFoundSession();
    void actionsAreAskedOfLogind_data();
    void actionsAreAskedOfLogind();
    void refusalSaysWhy();
};

using namespace Qt::Literals::StringLiterals;

// Lets a SystemAction travel in a QVariant, which addColumn and QFETCH need for the "action"
// column. It has to stand at global scope, before that column is used.
Q_DECLARE_METATYPE(Platform::SystemAction)

namespace {

const QString LogindService = u"org.freedesktop.login1"_s;
const QString LogindPath = u"/org/freedesktop/login1"_s;

// logind's mock on a private system bus, started with the template's parameters.
class FakeLogind {
public:
    // The parameters are JSON text, an empty object when a test overrides nothing. The mock is
    // started only once the bus is up; if either step fails the result is false and error() has
    // the text to show.
    bool start(const QString &parameters = u"{}"_s) {
        return m_bus.start() && m_bus.startMock(u"logind"_s, LogindService, parameters);
    }
    QString error() const { return m_bus.error(); }
    QDBusConnection connection() const { return m_bus.connection(); }
    // Built anew from the connection at each call, so the tests ask for it only after start() has
    // succeeded.
    MockService service() const { return {m_bus.connection(), LogindService, LogindPath}; }

private:
    PrivateBus m_bus{PrivateBus::Kind::System};
};

} // namespace

void TestLogindActions::suspendIsOfferedWhenLogindSaysYes_data() {
    QTest::addColumn<QString>("canSuspend");
    QTest::addColumn<bool>("offered");
    QTest::addColumn<QString>("whyNot");

    // Only "yes" counts as an offer. "challenge" is turned down like "no", and the reason repeats
    // logind's answer word for word after the method's name.
    QTest::newRow("yes") << u"yes"_s << true << QString();
    QTest::newRow("no") << u"no"_s << false << u"CanSuspend: no"_s;
    QTest::newRow("only after authentication")
        << u"challenge"_s << false << u"CanSuspend: challenge"_s;
    QTest::newRow("not supported") << u"na"_s << false << u"CanSuspend: na"_s;
}

void TestLogindActions::suspendIsOfferedWhenLogindSaysYes() {
    QFETCH(QString, canSuspend);
    QFETCH(bool, offered);
    QFETCH(QString, whyNot);
    FakeLogind bus;
    // The answer is set as the mock starts: for the row "no" the parameters become {"CanSuspend":
    // "no"}.
    QVERIFY2(bus.start(u"{\"CanSuspend\": \"%1\"}"_s.arg(canSuspend)), qPrintable(bus.error()));
    LogindActions actions(bus.connection(), u"c2"_s);

    const Platform::SystemActionOffer offer = actions.offerOf(Platform::SystemAction::Suspend);

    QCOMPARE(offer.offered, offered);
    QCOMPARE(offer.whyNot, whyNot);
}

void TestLogindActions::lockIsOfferedForAFoundSession_data() {
    QTest::addColumn<QString>("sessionId");
    QTest::addColumn<bool>("sessionFound");
    QTest::addColumn<QString>("askedFor");

    QTest::newRow("the session named") << u"c2"_s << true << u"c2"_s;
    // An empty id is not passed on as it is: GetSession is asked for "auto" instead.
    QTest::newRow("none named: the caller's") << QString() << true << u"auto"_s;
    QTest::newRow("no session") << u"c2"_s << false << u"c2"_s;
}

void TestLogindActions::lockIsOfferedForAFoundSession() {
    QFETCH(QString, sessionId);
    QFETCH(bool, sessionFound);
    QFETCH(QString, askedFor);
    FakeLogind bus;
    QVERIFY2(bus.start(), qPrintable(bus.error()));
    const MockService logind = bus.service();
    // Replaced before LogindActions is made, so the error is in place whether the constructor or
    // offerOf() makes the call. The last argument is Python that the mock runs as the method's
    // body.
    if (!sessionFound) {
        QVERIFY(logind.replaceMethod(u"GetSession"_s, u"s"_s, u"o"_s,
                                     u"raise dbus.exceptions.DBusException('No session', "
                                     u"name='org.freedesktop.login1.NoSuchSession')"_s));
    }
    LogindActions actions(bus.connection(), sessionId);

    const Platform::SystemActionOffer offer = actions.offerOf(Platform::SystemAction::Lock);

    QCOMPARE(offer.offered, sessionFound);
    // The outer list holds the calls, the inner one a call's arguments, so this demands exactly
    // one GetSession. The call that raises an error is expected in the record too.
    QCOMPARE(logind.callsOf(u"GetSession"_s), (QList<QVariantList>{{askedFor}}));
    if (!sessionFound) {
        QCOMPARE(offer.whyNot, u"no login session of this user was found "
                               u"(org.freedesktop.login1.NoSuchSession: No session)"_s);
    }
}

void TestLogindActions::actionsAreAskedOfLogind_data() {
    QTest::addColumn<Platform::SystemAction>("action");
    QTest::addColumn<QString>("method");
    QTest::addColumn<QVariantList>("arguments");

    QTest::newRow("Suspend, not interactive")
        << Platform::SystemAction::Suspend << u"Suspend"_s << QVariantList{false};
    // LockSession goes to the same manager object as Suspend and so has to name its session, the
    // "c2" given to the constructor below.
    QTest::newRow("Lock the session")
        << Platform::SystemAction::Lock << u"LockSession"_s << QVariantList{u"c2"_s};
}

void TestLogindActions::actionsAreAskedOfLogind() {
    QFETCH(Platform::SystemAction, action);
    QFETCH(QString, method);
    QFETCH(QVariantList, arguments);
    FakeLogind bus;
    QVERIFY2(bus.start(), qPrintable(bus.error()));
    LogindActions actions(bus.connection(), u"c2"_s);

    // An empty string is success; a refusal would return its text here.
    QCOMPARE(actions.take(action), QString());

    QCOMPARE(bus.service().callsOf(method), QList<QVariantList>{arguments});
}

void TestLogindActions::refusalSaysWhy() {
    FakeLogind bus;
    QVERIFY2(bus.start(), qPrintable(bus.error()));
    QVERIFY(bus.service().replaceMethod(
        u"Suspend"_s, u"b"_s, QString(),
        u"raise dbus.exceptions.DBusException('Sleep verb not supported', "
        u"name='org.freedesktop.DBus.Error.NotSupported')"_s));
    LogindActions actions(bus.connection(), u"c2"_s);

    // The D-Bus error's name comes first, then its message, the same form that the Lock offer puts
    // in brackets.
    QCOMPARE(actions.take(Platform::SystemAction::Suspend),
             u"org.freedesktop.DBus.Error.NotSupported: Sleep verb not supported"_s);
}

VANTOREL_TEST_CLASS(TestLogindActions)

#include "tst_LogindActions.moc"
