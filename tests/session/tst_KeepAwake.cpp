// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/SessionHarness.h"
#include "support/TestMain.h"

#include <QObject>
#include <QRegularExpression>
#include <QTest>

// Checks that the computer is kept awake for as long as an action is armed and no longer. Each
// test arms a countdown in a SessionHarness and reads from its platform whether the hold is in
// place or which reasons were given for it. The hold begins with the countdown and ends with it,
// whether by Reset, execution, closing or Cancel; a settings line switches it off, and a refusal
// must not stop the countdown.
class TestKeepAwake : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void heldWhileArmedAndLetGoOnEveryPath_data();
    void heldWhileArmedAndLetGoOnEveryPath();
    void switchedOffInTheSettings();
    void refusalIsALineNotABox_data();
    void refusalIsALineNotABox();
};

void TestKeepAwake::heldWhileArmedAndLetGoOnEveryPath_data() {
    QTest::addColumn<QString>("path");
    QTest::newRow("Reset") << "reset";
    QTest::newRow("the action runs") << "execution";
    QTest::newRow("closing, by the close box or a signal") << "closing";
    QTest::newRow("the warning's Cancel") << "cancel";
}

void TestKeepAwake::heldWhileArmedAndLetGoOnEveryPath() {
    QFETCH(QString, path);

    SessionHarness harness;
    harness.armInSeconds(90, QStringLiteral("Hibernate"));
    QVERIFY(harness.platform.keptAwake);
    // A single reason means a single request; 90 seconds after the harness clock's 09:10:03 is
    // 09:11:33.
    QCOMPARE(harness.platform.keepAwakeReasons,
             QStringList{"Hibernate will run on 2023-09-27 at 09:11:33"});
    harness.runSeconds(30);
    QVERIFY(harness.platform.keptAwake);

    if (path == "reset") {
        // Without this Yes, Reset would leave the countdown armed and the hold with it.
        harness.platform.answerYes = true;
        harness.session->reset();
    } else if (path == "execution") {
        // 30 seconds have gone by already, so 60 more reach the event at 90.
        harness.runSeconds(60);
        QCOMPARE(harness.platform.commands.size(), 1);
    } else if (path == "closing") {
        harness.session->closingSteps(QPoint());
    } else {
        harness.platform.pressNotificationButton(QStringLiteral("cancel"));
    }
    QVERIFY(!harness.platform.keptAwake);
}

void TestKeepAwake::switchedOffInTheSettings() {
    SessionHarness harness("KeepAwake = False\n");
    harness.armInSeconds(90);
    // No reason on the list means that the platform was not even asked.
    QVERIFY(harness.platform.keepAwakeReasons.isEmpty());
}

void TestKeepAwake::refusalIsALineNotABox_data() {
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("line");
    QTest::newRow("English") << false
                             << "Attention, Vantorel cannot keep the computer awake: it may go to "
                                "sleep before the action runs.";
    QTest::newRow("German") << true
                            << "Achtung, Vantorel kann den Rechner nicht wach halten: Er kann vor "
                               "der Aktion in den Ruhezustand gehen.";
}

// The user reads what the refusal means, in the window's language, once per countdown; the
// technical reason is for the error output.
void TestKeepAwake::refusalIsALineNotABox() {
    QFETCH(bool, german);
    QFETCH(QString, line);

    SessionHarness harness;
    if (german) {
        harness.session->toggleLanguage();
    }
    // Set before the arming, which is when the hold is asked for.
    harness.platform.sleepRefusal =
        QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown: no logind");
    // QTest fails a test whose announced message does not come, so each ignoreMessage also proves
    // that the step after it was refused. It covers one message and must stand before the call
    // that writes it.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no logind"));
    harness.armInSeconds(90);
    QVERIFY(harness.session->countdown().running);
    QCOMPARE(harness.lastInfoLine(), line);
    QVERIFY(harness.platform.messageBoxes.isEmpty());

    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no logind"));
    harness.session->postpone();
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no logind"));
    harness.session->validate();
    // Postpone and Validate were refused as well but belong to the same countdown, so the line is
    // still there just once.
    QCOMPARE(harness.infoLines.count(line), 1);

    // A new countdown tells it again.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression("no logind"));
    harness.armInSeconds(90);
    QCOMPARE(harness.infoLines.count(line), 2);
}

VANTOREL_TEST_CLASS(TestKeepAwake)

#include "tst_KeepAwake.moc"
