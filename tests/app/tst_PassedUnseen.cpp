// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramRun.h"
#include "ShiftedClock.h"
#include "support/PrivateBus.h"
#include "support/TestMain.h"

#include <QObject>
#include <csignal>

class TestPassedUnseen : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void programWarnsInsteadOfActing_data();
    void programWarnsInsteadOfActing();
};

namespace {

const QString LogindService = QStringLiteral("org.freedesktop.login1");
PrivateBus &SystemBus() {
    static PrivateBus bus(PrivateBus::Kind::System);
    return bus;
}

MockService Logind() {
    return {SystemBus().connection(), LogindService, QStringLiteral("/org/freedesktop/login1")};
}

} // namespace

void TestPassedUnseen::initTestCase() {
    if (!ShiftedClock::Available()) {
        QSKIP("libfaketime is missing; scripts/install-deps.sh installs it");
    }
    QVERIFY2(SystemBus().start(), qPrintable(SystemBus().error()));
    QVERIFY2(SystemBus().startMock(QStringLiteral("logind"), LogindService),
             qPrintable(SystemBus().error()));
}

void TestPassedUnseen::programWarnsInsteadOfActing_data() {
    QTest::addColumn<bool>("logindSaysItSlept");
    QTest::addColumn<int>("wokenAfter"); // seconds after the event
    QTest::addColumn<QString>("line");

    const QString stopped =
        QStringLiteral("passed while Vantorel could not act: it was stopped, or the clock jumped.");
    QTest::newRow("stopped while the clock ran on") << false << 3600 << stopped;
    QTest::newRow("the computer slept, as logind says")
        << true << 3600 << "passed while the computer slept.";
    // Not even the start of the warning was seen.
    QTest::newRow("stopped until two seconds after the event") << false << 2 << stopped;
}

// An action armed for the clock's time an hour ahead; the program is stopped, and meanwhile its
// clock passes the event. When it goes on, it must warn and say why, not run the action at once.
void TestPassedUnseen::programWarnsInsteadOfActing() {
    QFETCH(bool, logindSaysItSlept);
    QFETCH(int, wokenAfter);
    QFETCH(QString, line);
    ProgramRun run;
    ShiftedClock clock;
    QVERIFY(clock.applyTo(run));
    run.environment.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), SystemBus().address());
    const QDateTime event = QDateTime::currentDateTime().addSecs(3600);
    const QString inAnHour = event.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    QProcess *program = run.start({"--at", inAnHour, "--action", "Touch", "--start"});
    // Keeping awake comes after the program began to listen for logind's signals.
    QTRY_COMPARE_WITH_TIMEOUT(LogindLockReasons(Logind()).size(), 1, 20000);
    const QStringList armed = LogindLockReasons(Logind());

    const auto pid = pid_t(program->processId());
    ::kill(pid, SIGSTOP);
    const qint64 offset =
        event.toSecsSinceEpoch() + wokenAfter - QDateTime::currentSecsSinceEpoch();
    QVERIFY(clock.shiftBy('+' + QByteArray::number(offset)));
    if (logindSaysItSlept) {
        QVERIFY(
            Logind().emitSignal(QStringLiteral("PrepareForSleep"), QStringLiteral("b"), {true}));
        QVERIFY(
            Logind().emitSignal(QStringLiteral("PrepareForSleep"), QStringLiteral("b"), {false}));
    }
    ::kill(pid, SIGCONT);

    // The warning's fresh countdown keeps the computer awake for its own new time.
    QTRY_VERIFY_WITH_TIMEOUT(LogindLockReasons(Logind()) != armed, 20000);
    QVERIFY(!QFileInfo::exists(run.workingFolder.filePath(QStringLiteral("ran.txt"))));
    ::kill(pid, SIGTERM);
    QVERIFY(program->waitForFinished(20000));
    const QStringList exports = run.exportFiles();
    QCOMPARE(exports.size(), 1);
    const QString record = run.exportText(exports.first());
    QVERIFY2(record.contains(line), qPrintable(record));
    QVERIFY2(record.contains("did not run: Vantorel was closed before."), qPrintable(record));
}

VANTOREL_TEST_CLASS(TestPassedUnseen)

#include "tst_PassedUnseen.moc"
