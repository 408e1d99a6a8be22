// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/SessionHarness.h"
#include "support/TestMain.h"

#include <QObject>
#include <QTest>

// The close box's steps: the countdown ends unrun.
class TestClosing : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void closingWhileCountingRunsNoAction();
};

void TestClosing::closingWhileCountingRunsNoAction() {
    SessionHarness harness;
    harness.armInSeconds(1);
    harness.platform.answerYes = true;
    QVERIFY(harness.close());
    QCOMPARE(harness.platform.questions.size(), 1);
    QVERIFY(harness.platform.commands.isEmpty());
    harness.runSeconds(5);
    QVERIFY(harness.platform.commands.isEmpty());
}

VANTOREL_TEST_CLASS(TestClosing)

#include "tst_Closing.moc"
