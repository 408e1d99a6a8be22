#include "tst_KeepAwake.h"

#include "support/SessionHarness.h"

#include <QTest>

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
    QCOMPARE(harness.platform.keepAwakeReasons,
             QStringList{"Hibernate runs at 2023-09-27 09:11:33"});
    harness.runSeconds(30);
    QVERIFY(harness.platform.keptAwake);

    if (path == "reset") {
        harness.session->reset();
    } else if (path == "execution") {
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
    QVERIFY(harness.platform.keepAwakeReasons.isEmpty());
}

void TestKeepAwake::refusalIsALineNotABox() {
    SessionHarness harness;
    harness.platform.sleepRefusal =
        QStringLiteral("org.freedesktop.DBus.Error.ServiceUnknown: no logind");
    harness.armInSeconds(90);
    QVERIFY(harness.session->countdown().running);
    QCOMPARE(harness.lastInfoLine(), "The machine cannot be kept awake until the action: "
                                     "org.freedesktop.DBus.Error.ServiceUnknown: no logind");
    QVERIFY(harness.platform.messageBoxes.isEmpty());
}
