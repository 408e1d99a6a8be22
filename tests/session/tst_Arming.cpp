// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/SessionHarness.h"
#include "support/TestMain.h"

#include <QObject>
#include <QTest>

// Aiming the countdown at the event the fields show, by Start or Validate: what it announces,
// what it refuses, and when the action runs.
class TestArming : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void startReportsTheDistance();
    void eventNowOrPastIsRefused();
    void secondStartRearms();
    void validateDuringACountdownRetargetsIt();
};

void TestArming::startReportsTheDistance() {
    SessionHarness harness;
    harness.armInSeconds(5400, QStringLiteral("Reboot"));
    QCOMPARE(harness.infoLines.mid(harness.infoLines.size() - 2),
             (QStringList{"The 'Start' button was pressed.",
                          "Selected user action: Reboot in 5400 seconds = 90.00 minutes = 1.50 "
                          "hours"}));
    QCOMPARE(harness.session->valueText(), "05400");
    QCOMPARE(harness.platform.pauses, QList<int>{200});
    QCOMPARE(harness.session->countdown().selectedActionName, "Reboot");
}

void TestArming::eventNowOrPastIsRefused() {
    SessionHarness harness;
    harness.armInSeconds(0);
    QCOMPARE(harness.lastInfoLine(),
             "Error. The event date lies in the past. Please revise your input.");
    QVERIFY(!harness.session->countdown().running);
    QVERIFY(!harness.session->countdown().actionStarted);
}

void TestArming::secondStartRearms() {
    SessionHarness harness;
    harness.armInSeconds(3600);
    harness.ticks(20);
    QCOMPARE(harness.session->countdown().hideCountdown, 6);
    harness.session->start();
    QCOMPARE(harness.session->countdown().hideCountdown, 11);
    QCOMPARE(harness.session->record().text().count("Selected Action: Shutdown"), 2);
}

void TestArming::validateDuringACountdownRetargetsIt() {
    SessionHarness harness;
    harness.armInSeconds(3600);
    harness.runSeconds(2);
    harness.enterEventIn(3);
    harness.session->validate();
    harness.runSeconds(2);
    QVERIFY(harness.platform.commands.isEmpty());
    harness.runSeconds(1);
    QCOMPARE(harness.platform.commands.size(), 1);
}

VANTOREL_TEST_CLASS(TestArming)

#include "tst_Arming.moc"
