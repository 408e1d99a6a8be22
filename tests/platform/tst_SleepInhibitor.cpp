// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SleepInhibitor.h"
#include "support/PrivateBus.h"
#include "support/TestMain.h"

#include <QDBusArgument>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

#include <QObject>
#include <memory>

// Runs SleepInhibitor against a mock logind on a private system bus and looks at both ends of the
// lock: the calls and lock reasons the mock reports, and the pipes this process has open. A test
// starts its own bus, so no lock carries over from one test or row to the next. The bus is
// declared before the inhibitor that uses its connection, and so outlives it.
class TestSleepInhibitor : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void logindIsAskedToBlockSleepAndIdle();
    void lockIsHeldUntilLetGo_data();
    void lockIsHeldUntilLetGo();
    void failureSaysWhyAndHoldsNothing_data();
    void failureSaysWhyAndHoldsNothing();
    void failedTakeKeepsTheLockHeldBefore();
};

namespace {

const QString LoginService = QStringLiteral("org.freedesktop.login1");
const QString LoginPath = QStringLiteral("/org/freedesktop/login1");

// A private system bus with the fake logind on it.
class LogindBus {
public:
    // The mock needs a running bus to sit on; when the bus fails to start, && skips the mock.
    bool start() {
        return m_bus.start() && m_bus.startMock(QStringLiteral("logind"), LoginService);
    }
    QString error() const { return m_bus.error(); }
    QDBusConnection connection() const { return m_bus.connection(); }
    MockService service() const { return {m_bus.connection(), LoginService, LoginPath}; }

private:
    PrivateBus m_bus{PrivateBus::Kind::System};
};

// The pipes this process has open, one entry however many descriptors lead to a pipe; a
// lock's file descriptor is one of them.
QSet<QString> OpenPipes() {
    QSet<QString> pipes;
    const QDir descriptors(QStringLiteral("/proc/self/fd"));
    // Pipes are neither regular files nor directories, so it takes QDir::System to list the links
    // that lead to them.
    for (const QFileInfo &descriptor : descriptors.entryInfoList(QDir::System)) {
        const QString target = descriptor.symLinkTarget();
        // symLinkTarget() gives an absolute path, so a target like pipe:[4711] has a directory in
        // front of it; a test of how the string starts would miss it.
        if (target.contains(QStringLiteral("pipe:"))) {
            pipes << target;
        }
    }
    return pipes;
}

enum class LetGo { Release, Destroy, TakeAgain };

// From here on the mock answers Inhibit by raising AccessDenied. The signatures stay those of
// logind, four strings in and a file descriptor (h) out, and the body is Python code.
bool MakeInhibitRefuse(const MockService &logind) {
    return logind.replaceMethod(
        QStringLiteral("Inhibit"), QStringLiteral("ssss"), QStringLiteral("h"),
        QStringLiteral("raise dbus.exceptions.DBusException('Not allowed to block sleep', "
                       "name='org.freedesktop.DBus.Error.AccessDenied')"));
}

} // namespace

// Lets the enum be a column of a data table. The macro specialises a Qt template and so has to
// stand outside the unnamed namespace.
Q_DECLARE_METATYPE(LetGo)

void TestSleepInhibitor::logindIsAskedToBlockSleepAndIdle() {
    LogindBus bus;
    QVERIFY2(bus.start(), qPrintable(bus.error()));
    SleepInhibitor inhibitor(bus.connection());
    const QString why = QStringLiteral("Herunterfahren am 24.12.2025 um 22:00:00");

    QVERIFY(inhibitor.take(why));

    QVERIFY(inhibitor.isHeld());
    QCOMPARE(inhibitor.failureReason(), QString());
    const QList<QVariantList> calls = bus.service().callsOf(QStringLiteral("Inhibit"));
    QCOMPARE(calls.size(), 1);
    // The order is that of logind's Inhibit: what, who, why, mode. "block" holds sleep off for as
    // long as the lock lives, where "delay" would only put it off briefly.
    QCOMPARE(calls.constFirst(),
             QVariantList({QStringLiteral("sleep:idle"), QStringLiteral("Vantorel"), why,
                           QStringLiteral("block")}));
}

void TestSleepInhibitor::lockIsHeldUntilLetGo_data() {
    QTest::addColumn<LetGo>("letGo");
    // The reasons logind should still list after letting go; an empty list also means that the
    // inhibitor must no longer report a lock.
    QTest::addColumn<QStringList>("reasonsLeft");

    QTest::newRow("release") << LetGo::Release << QStringList();
    QTest::newRow("destruction") << LetGo::Destroy << QStringList();
    QTest::newRow("taking again") << LetGo::TakeAgain << QStringList{QStringLiteral("later")};
}

void TestSleepInhibitor::lockIsHeldUntilLetGo() {
    QFETCH(LetGo, letGo);
    QFETCH(QStringList, reasonsLeft);

    LogindBus bus;
    QVERIFY2(bus.start(), qPrintable(bus.error()));
    const MockService logind = bus.service();
    // Held by pointer so that the destruction row can end the inhibitor in the middle of the test.
    auto inhibitor = std::make_unique<SleepInhibitor>(bus.connection());
    // Taken once the bus and the inhibitor exist, so that pipes opened for them don't count as the
    // lock.
    const QSet<QString> pipesBefore = OpenPipes();

    QVERIFY(inhibitor->take(QStringLiteral("first")));
    const QSet<QString> lock = OpenPipes() - pipesBefore;
    // Exactly one new pipe must be found: with an empty set, the later check that it is gone would
    // pass without showing anything.
    QCOMPARE(lock.size(), 1);
    QCOMPARE(LogindLockReasons(logind), QStringList{QStringLiteral("first")});

    switch (letGo) {
    case LetGo::Release:
        inhibitor->release();
        break;
    case LetGo::Destroy:
        inhibitor.reset();
        break;
    case LetGo::TakeAgain:
        // The second lock comes with another pipe, so the first one has to disappear while "later"
        // stays listed.
        QVERIFY(inhibitor->take(QStringLiteral("later")));
        break;
    }

    // D-Bus may let go of its own copy a moment later.
    QTRY_VERIFY(!OpenPipes().intersects(lock));
    // logind learns of the end of a lock from its own side of the pipe, so its list may lag behind
    // too.
    QTRY_COMPARE(LogindLockReasons(logind), reasonsLeft);
    // After the destruction row there is no object left to ask.
    if (inhibitor) {
        QCOMPARE(inhibitor->isHeld(), !reasonsLeft.isEmpty());
    }
}

void TestSleepInhibitor::failureSaysWhyAndHoldsNothing_data() {
    QTest::addColumn<bool>("busRuns");
    QTest::addColumn<bool>("logindRuns");
    // A regular expression: the error's name is fixed, but only the refusal's text is set by this
    // test, so the other two rows accept any wording after the colon.
    QTest::addColumn<QString>("reason");

    QTest::newRow("no system bus")
        << false << false << QStringLiteral("^org\\.freedesktop\\.DBus\\.Error\\.Disconnected: .+");
    QTest::newRow("no logind") << true << false
                               << QStringLiteral(
                                      "^org\\.freedesktop\\.DBus\\.Error\\.ServiceUnknown: .+");
    QTest::newRow("access denied")
        << true << true
        << QStringLiteral("^org\\.freedesktop\\.DBus\\.Error\\.AccessDenied: "
                          "Not allowed to block sleep$");
}

void TestSleepInhibitor::failureSaysWhyAndHoldsNothing() {
    QFETCH(bool, busRuns);
    QFETCH(bool, logindRuns);
    QFETCH(QString, reason);

    // Used directly and not through LogindBus, since the rows need the bus and logind started
    // separately.
    PrivateBus bus(PrivateBus::Kind::System);
    if (busRuns) {
        QVERIFY2(bus.start(), qPrintable(bus.error()));
    }
    if (logindRuns) {
        QVERIFY2(bus.startMock(QStringLiteral("logind"), LoginService), qPrintable(bus.error()));
        QVERIFY(MakeInhibitRefuse(MockService(bus.connection(), LoginService, LoginPath)));
    }
    SleepInhibitor inhibitor(bus.connection());

    QVERIFY(!inhibitor.take(QStringLiteral("first")));

    QVERIFY(!inhibitor.isHeld());
    const QString given = inhibitor.failureReason();
    QVERIFY2(QRegularExpression(reason).match(given).hasMatch(), qPrintable(given));
}

void TestSleepInhibitor::failedTakeKeepsTheLockHeldBefore() {
    LogindBus bus;
    QVERIFY2(bus.start(), qPrintable(bus.error()));
    const MockService logind = bus.service();
    SleepInhibitor inhibitor(bus.connection());
    const QSet<QString> pipesBefore = OpenPipes();
    QVERIFY(inhibitor.take(QStringLiteral("first")));
    const QSet<QString> lock = OpenPipes() - pipesBefore;
    QCOMPARE(lock.size(), 1);
    // Refusing begins only now, after the first lock was given, so the next take() fails while a
    // lock is held.
    QVERIFY(MakeInhibitRefuse(logind));

    QVERIFY(!inhibitor.take(QStringLiteral("later")));

    QVERIFY(inhibitor.isHeld());
    // Given a set, contains() asks whether all of it is there: the very pipe of the first lock
    // must still be open, not a newer one.
    QVERIFY(OpenPipes().contains(lock));
    // A reason for the failure and a held lock go together here, so isHeld() can't be worked out
    // from failureReason().
    QVERIFY(!inhibitor.failureReason().isEmpty());
    QCOMPARE(LogindLockReasons(logind), QStringList{QStringLiteral("first")});
}

VANTOREL_TEST_CLASS(TestSleepInhibitor)

#include "tst_SleepInhibitor.moc"
