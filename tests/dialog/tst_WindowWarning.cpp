// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/DialogInput.h"
#include "support/TestMain.h"
#include "ui/WarningBar.h"

#include <QLabel>
#include <QObject>
#include <QPushButton>

// Checks where the shutdown warning appears: in the window's warning bar when the platform offers
// no notifications, and on the notification otherwise. The tests arm a countdown in a harness with
// a fake platform, let it run for some seconds and then look at the window, the bar and the
// session. The warning falls due with 60 seconds left, which the chosen times and waits are built
// around.
class WindowWarningTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void windowOffersTheAnswersWithoutNotifications_data();
    void windowOffersTheAnswersWithoutNotifications();
    void hiddenWindowComesBackWithTheWarning();
    void clickOnTheNotificationShowsTheWindow();
};

using namespace DialogInput;

void WindowWarningTest::windowOffersTheAnswersWithoutNotifications_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("running");
    QTest::addColumn<QStringList>("fields");

    // The fields run from year to second. Cancel stops the countdown and leaves the time as it
    // was.
    QTest::newRow("Cancel") << "warningCancelButton" << false
                            << QStringList{"2023", "09", "27", "09", "11", "04"};
    // Ten minutes on from 09:11:04 is 09:21:04, and the countdown keeps running.
    QTest::newRow("Postpone 10 minutes")
        << "warningPostponeButton" << true << QStringList{"2023", "09", "27", "09", "21", "04"};
}

// The window stays in sight with the warning and its answers until one is pressed; the
// countdown to hiding waits meanwhile.
void WindowWarningTest::windowOffersTheAnswersWithoutNotifications() {
    QFETCH(QString, button);
    QFETCH(bool, running);
    QFETCH(QStringList, fields);

    DialogHarness harness;
    ArmWithTheWarningInTheWindow(harness);
    auto *bar = harness.child<WarningBar>("warningBar");
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->findChild<QLabel *>()->text(),
             "Shutdown will run in 60 seconds (on 2023-09-27 at 09:11:04).");
    QCOMPARE(Shown(harness.child<QPushButton>("warningCancelButton")->text()), "Cancel");
    QCOMPARE(Shown(harness.child<QPushButton>("warningPostponeButton")->text()),
             "Postpone 10 minutes");
    // 60 - 20 = 40 seconds are left, which the label must show without the bar being made anew.
    harness.runSeconds(20);
    QVERIFY(harness.dialog->isVisible() && !harness.dialog->isMinimized());
    QVERIFY(bar->isVisible());
    QCOMPARE(bar->findChild<QLabel *>()->text(),
             "Shutdown will run in 40 seconds (on 2023-09-27 at 09:11:04).");

    const QByteArray buttonName = button.toLatin1();
    Click(harness, buttonName.constData());
    QVERIFY(!bar->isVisible());
    QCOMPARE(harness.session->countdown().running, running);
    QCOMPARE(Fields(harness), fields);
    // Neither answer may run a command.
    QVERIFY(harness.platform.commands.isEmpty());
}

void WindowWarningTest::hiddenWindowComesBackWithTheWarning() {
    DialogHarness harness;
    harness.platform.notificationsAvailable = false;
    harness.start();
    // Armed 90 seconds ahead: after 15 seconds 75 are left and the window is out of sight, after
    // 30 seconds 60 are left and the warning is due.
    SetFields(harness, FieldList(FieldTextsOf(harness.platform.after(90))));
    Click(harness, "startButton");
    harness.runSeconds(15);
    // Either way of getting out of sight will do here, hidden or minimized.
    QVERIFY(!harness.dialog->isVisible() || harness.dialog->isMinimized());

    harness.runSeconds(15);
    QVERIFY(harness.dialog->isVisible() && !harness.dialog->isMinimized());
    QVERIFY(harness.child<WarningBar>("warningBar")->isVisible());
}

void WindowWarningTest::clickOnTheNotificationShowsTheWindow() {
    DialogHarness harness;
    harness.start();
    // At 61 seconds ahead, one second of running brings the warning.
    SetFields(harness, FieldList(FieldTextsOf(harness.platform.after(61))));
    Click(harness, "startButton");
    harness.runSeconds(1);
    // Hidden by hand, so that the press below has something to bring back.
    harness.dialog->hide();

    harness.platform.pressNotificationButton(QStringLiteral("default"));
    QVERIFY(harness.dialog->isVisible());
    // With a notification on the screen the window carries no warning of its own.
    QVERIFY(!harness.child<WarningBar>("warningBar")->isVisible());
}

VANTOREL_TEST_CLASS(WindowWarningTest)

#include "tst_WindowWarning.moc"
