// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/SessionHarness.h"
#include "support/TestMain.h"

#include <QObject>
#include <QTest>

// One program of a folder hands its run to the next: the window to one without, when the display
// goes away, and back when a start from the desktop comes.
class TestHandOver : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void goesOnWhereTheOtherLeftOff_data();
    void goesOnWhereTheOtherLeftOff();
    void withNothingArmedOnlyTheRecordGoesOn();
    void refusesBytesThatHoldNoRun_data();
    void refusesBytesThatHoldNoRun();
};

void TestHandOver::goesOnWhereTheOtherLeftOff_data() {
    QTest::addColumn<bool>("notifications");
    QTest::addColumn<int>("secondsBefore"); // that the first program counts down
    QTest::addColumn<bool>("warned");

    QTest::newRow("before the warning") << true << 30 << false;
    QTest::newRow("after the warning's notification") << true << 70 << true;
    QTest::newRow("with the warning in the window") << false << 70 << true;
}

// The same action at the same second, its warning given once, and one record.
void TestHandOver::goesOnWhereTheOtherLeftOff() {
    QFETCH(bool, notifications);
    QFETCH(int, secondsBefore);
    QFETCH(bool, warned);
    SessionHarness first;
    first.platform.notificationsAvailable = notifications;
    first.armInSeconds(120, QStringLiteral("Reboot"));
    first.runSeconds(secondsBefore);
    QCOMPARE(first.platform.notifications.size(), warned && notifications ? 1 : 0);
    QCOMPARE(first.session->windowWarning().isEmpty(), !warned || notifications);

    SessionHarness next;
    next.platform.notificationsAvailable = notifications;
    next.platform.advanceClock(secondsBefore);
    QVERIFY(next.session->takeOver(first.session->handOverState()));

    const CountdownState &was = first.session->countdown();
    const CountdownState &is = next.session->countdown();
    QVERIFY(is.running);
    QCOMPARE(is.selectedActionName, QStringLiteral("Reboot"));
    QCOMPARE(is.eventSeconds, was.eventSeconds);
    QCOMPARE(is.armedEvent, was.armedEvent);
    QCOMPARE(next.fields(), first.fields());
    QCOMPARE(next.session->actionText(), QStringLiteral("Reboot"));
    QCOMPARE(next.session->windowWarning(), first.session->windowWarning());
    QVERIFY(next.session->record().text().startsWith(first.session->record().text()));
    next.runSeconds(119 - secondsBefore);
    // A warning already given does not come again; one still due comes at its second.
    QCOMPARE(next.platform.notifications.size(), !warned && notifications ? 1 : 0);
    QVERIFY(next.platform.commands.isEmpty());
    next.runSeconds(1);
    QCOMPARE(next.platform.commands, QStringList{RebootCommandLine});
}

void TestHandOver::withNothingArmedOnlyTheRecordGoesOn() {
    SessionHarness first;
    first.armInSeconds(120, QStringLiteral("Reboot"));
    first.session->cancel();

    SessionHarness next;
    QVERIFY(next.session->takeOver(first.session->handOverState()));

    QVERIFY(!next.session->countdown().running);
    QVERIFY(next.session->record().text().contains(QStringLiteral(": Reboot was stopped.\n")));
}

void TestHandOver::refusesBytesThatHoldNoRun_data() {
    QTest::addColumn<QByteArray>("bytes");
    SessionHarness armed;
    armed.armInSeconds(120, QStringLiteral("Reboot"));
    const QByteArray run = armed.session->handOverState();
    QTest::newRow("none") << QByteArray();
    QTest::newRow("cut short") << run.left(run.size() - 1);
    QTest::newRow("more than a run") << run + "x";
    QTest::newRow("other bytes") << QByteArray(run.size(), 'x');
}

void TestHandOver::refusesBytesThatHoldNoRun() {
    QFETCH(QByteArray, bytes);
    SessionHarness next;
    const QString record = next.session->record().text();

    QVERIFY(!next.session->takeOver(bytes));

    QVERIFY(!next.session->countdown().running);
    QCOMPARE(next.session->record().text(), record);
}

VANTOREL_TEST_CLASS(TestHandOver)

#include "tst_HandOver.moc"
