// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datetime/WeeklySchedule.h"
#include "support/DialogInput.h"
#include "support/TestMain.h"
#include "ui/TrayIcon.h"

#include <QMenu>
#include <QObject>
#include <QProcess>
#include <QSystemTrayIcon>

// Checks when the tray icon is wanted, what its tooltip says and what its menu does, against the
// state of the window and the countdown. An action is armed through the fields and Start, or by a
// StartRequest handed to the session. The fake clock is then moved on and whole tooltip texts are
// compared, so the times in them follow from its start at 09:10:03. The window counts as much as
// the countdown: hiding or minimizing it brings the icon and makes the time left coarser.
class TrayTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void shownWhileArmedOrAway();
    void namesTheNextOccurrenceOfASchedule();
    void notShownAroundTheFirstShowing();
    void menuShowsStopsPostponesAndQuits();
    void speaksTheLanguage();
    void clickOnTheBalloonShowsTheWindow();
    void namesTheProgramItWaitsFor();
    void timeLeftGoesByTheMinuteWhileTheWindowIsAway();
    void saysWhenTheComputerIsWoken_data();
    void saysWhenTheComputerIsWoken();
};

using namespace DialogInput;

namespace {

// Turns the delay into a date and time, since that is what the fields hold: 3661 seconds after
// 09:10:03 is 10:11:04. The clock has to stand still between this and the click, or less time
// would be left than asked for.
void ArmInSeconds(DialogHarness &harness, qint64 seconds) {
    SetFields(harness, FieldList(FieldTextsOf(harness.platform.after(seconds))));
    Click(harness, "startButton");
}

// The tests rely on the order of the menu: 0 shows the window, 1 stops, 2 postpones, 3 quits. An
// entry put in between shifts the indices.
QAction *MenuItem(const DialogHarness &harness, int index) {
    return harness.tray().menu()->actions().at(index);
}

} // namespace

// The fake clock reads Wednesday 2023-09-27 09:10:03.
void TrayTest::namesTheNextOccurrenceOfASchedule() {
    DialogHarness harness;
    harness.start();
    StartRequest request;
    request.start = true;
    // From Wednesday the nearest match is Friday the 29th. Two days and 49:57 are left, which the
    // tooltip gives as 48:49:57, with hours running past 24.
    request.schedule = WeeklyScheduleOf(QStringLiteral("Mon,Fri 10:00"));
    harness.session->applyRequest(request);

    QCOMPARE(harness.tray().toolTip(), "Shutdown on 2023-09-29 at 10:00:00, 48:49:57 left\n"
                                       "Scheduled Mon,Fri at 10:00:00.");
}

void TrayTest::shownWhileArmedOrAway() {
    DialogHarness harness;
    harness.start();
    TrayIcon &tray = harness.tray();
    QVERIFY(!tray.wanted());
    QCOMPARE(tray.toolTip(), "Vantorel: no action scheduled");

    ArmInSeconds(harness, 3661);
    QVERIFY(tray.wanted());
    QCOMPARE(tray.toolTip(), "Shutdown on 2023-09-27 at 10:11:04, 01:01:01 left");
    harness.runSeconds(5);
    QCOMPARE(tray.toolTip(), "Shutdown on 2023-09-27 at 10:11:04, 01:00:56 left");

    // The answer has to be in place before Reset is clicked. With nothing armed afterwards, the
    // window's state alone decides below whether the icon is wanted.
    harness.platform.answerYes = true;
    Click(harness, "resetButton");
    QVERIFY(!tray.wanted());
    harness.dialog->showMinimized();
    QVERIFY(tray.wanted());
    harness.dialog->showNormal();
    QVERIFY(!tray.wanted());
    // Invisible: the tray is the way back.
    harness.dialog->hide();
    QVERIFY(tray.wanted());
}

// A window being built is not away: no icon comes and goes before it shows.
void TrayTest::notShownAroundTheFirstShowing() {
    DialogHarness harness;
    // create() builds the window without showing it; start() would already have passed the moment
    // tested here.
    harness.create();
    const auto *icon = harness.tray().findChild<QSystemTrayIcon *>();
    QVERIFY(icon);
    // Asks the system's icon and not wanted(), as the point is what appears on the screen.
    QVERIFY(!icon->isVisible());
    harness.dialog->show();
    QVERIFY(QTest::qWaitForWindowExposed(harness.dialog));
    QVERIFY(!icon->isVisible());
}

void TrayTest::menuShowsStopsPostponesAndQuits() {
    DialogHarness harness;
    harness.start();
    ArmInSeconds(harness, 600);
    harness.dialog->hide();

    MenuItem(harness, 0)->trigger();
    QVERIFY(harness.dialog->isVisible());

    // The action was due at 09:20:03, so ten minutes more give 09:30:03, and the fields move with
    // it.
    MenuItem(harness, 2)->trigger();
    QVERIFY(harness.session->record().text().endsWith(
        ": Postponed by 10 minutes: Shutdown will now run on 2023-09-27 at 09:30:03.\n"));
    QCOMPARE(Fields(harness), (QStringList{"2023", "09", "27", "09", "30", "03"}));

    // Stop ends the countdown and keeps the time entered.
    MenuItem(harness, 1)->trigger();
    QVERIFY(!harness.session->countdown().running);
    QVERIFY(harness.session->record().text().endsWith(": Shutdown was stopped.\n"));
    QCOMPARE(harness.lastInfoText(), "Shutdown was stopped.");
    QCOMPARE(Fields(harness), (QStringList{"2023", "09", "27", "09", "30", "03"}));
    QVERIFY(!MenuItem(harness, 1)->isEnabled());
    QVERIFY(!MenuItem(harness, 2)->isEnabled());

    // The window has been visible since the first entry was triggered, so its going shows that
    // Quit worked. Quitting also leaves one file in _Exports.
    MenuItem(harness, 3)->trigger();
    QVERIFY(!harness.dialog->isVisible());
    QCOMPARE(QDir(harness.path(QStringLiteral("_Exports"))).entryList(QDir::Files).size(), 1);
}

void TrayTest::speaksTheLanguage() {
    DialogHarness harness;
    harness.start();
    Click(harness, "languageButton");
    QCOMPARE(MenuItem(harness, 0)->text(), "Vantorel anzeigen");
    QCOMPARE(MenuItem(harness, 1)->text(), "Countdown stoppen");
    QCOMPARE(MenuItem(harness, 2)->text(), "10 Minuten verschieben");
    QCOMPARE(MenuItem(harness, 3)->text(), "Beenden");
    QCOMPARE(harness.tray().toolTip(), "Vantorel: keine Aktion geplant");
}

// Where the balloon carries the warning, a click on it brings the window, as the notification's
// Show does.
void TrayTest::clickOnTheBalloonShowsTheWindow() {
    DialogHarness harness;
    harness.start();
    ArmInSeconds(harness, 600);
    harness.dialog->showMinimized();
    auto *icon = harness.tray().findChild<QSystemTrayIcon *>();
    QVERIFY(icon);
    // Emitted by hand in place of a real click. Qt counts a minimized window as visible, so the
    // isMinimized() check below is the telling one.
    Q_EMIT icon->messageClicked();
    QVERIFY(harness.dialog->isVisible());
    QVERIFY(!harness.dialog->isMinimized());
}

// Until the program ends there is no time to show or to postpone.
void TrayTest::namesTheProgramItWaitsFor() {
#ifdef Q_OS_WIN
    QSKIP("The program waited for here is a POSIX one.");
#endif
    DialogHarness harness;
    harness.start();
    QProcess program;
    // Without arguments cat reads its standard input until that is closed, so the test decides
    // when it ends.
    program.start(QStringLiteral("cat"), {});
    QVERIFY(program.waitForStarted());
    // The tooltip names the program, so the name has to be readable before the request is applied.
    QVERIFY(QTest::qWaitFor([&] { return ProcessWatcher::nameOf(program.processId()) == "cat"; }));
    StartRequest request;
    request.actionName = QStringLiteral("Shutdown");
    request.start = true;
    request.afterProgram = WatchedProgram{program.processId(), {}};
    QCOMPARE(harness.session->applyRequest(request).kind, RequestOutcome::Kind::Done);
    QCOMPARE(harness.tray().toolTip(),
             QStringLiteral("Shutdown when cat (PID %1) ends").arg(program.processId()));
    QVERIFY(MenuItem(harness, 1)->isEnabled());
    QVERIFY(!MenuItem(harness, 2)->isEnabled());
    // Closing the input ends cat. The wait then turns into a timed countdown, and Postpone
    // becoming enabled is the sign of it.
    program.closeWriteChannel();
    QVERIFY(QTest::qWaitFor([&] { return MenuItem(harness, 2)->isEnabled(); }));
    QVERIFY(harness.tray().toolTip().startsWith("Shutdown on "));
}

// Away, nothing wakes the program each second for the tooltip: it says the time left rounded up
// to the minute, once a minute; in sight, to the second again.
void TrayTest::timeLeftGoesByTheMinuteWhileTheWindowIsAway() {
    DialogHarness harness;
    harness.start();
    TrayIcon &tray = harness.tray();
    ArmInSeconds(harness, 3661);
    // No call here hides the window: it goes by itself within these 15 seconds. 3646 seconds are
    // then left, 01:00:46, rounded up to 01:01:00.
    harness.runSeconds(15);
    QTRY_VERIFY(harness.dialog->isMinimized() || !harness.dialog->isVisible());
    QCOMPARE(tray.toolTip(), "Shutdown on 2023-09-27 at 10:11:04, 01:01:00 left");
    // A timer firing each second would add about 60 over the next minute; at most two are allowed.
    // 3586 seconds remain then, 00:59:46, rounded up to 01:00:00.
    const int firings = harness.platform.timerFirings;
    harness.runSeconds(60);
    QCOMPARE(tray.toolTip(), "Shutdown on 2023-09-27 at 10:11:04, 01:00:00 left");
    QVERIFY(harness.platform.timerFirings - firings <= 2);

    harness.dialog->showNormal();
    QTRY_VERIFY(!harness.dialog->isMinimized());
    QCOMPARE(tray.toolTip(), "Shutdown on 2023-09-27 at 10:11:04, 00:59:46 left");
}

void TrayTest::saysWhenTheComputerIsWoken_data() {
    QTest::addColumn<bool>("german");
    QTest::addColumn<int>("refusal");
    QTest::addColumn<bool>("answersLater");
    QTest::addColumn<bool>("tickedOnceArmed");
    QTest::addColumn<QString>("toolTip");

    // The line on the wake is appended to this; the refused row expects this text alone.
    const QString english = "Shutdown on 2023-09-27 at 10:11:04, 01:01:01 left";
    // The warning comes at 10:10:04, the wake a minute before it.
    QTest::newRow("English") << false << int(Platform::WakeRefusal::None) << false << false
                             << english + "\nWakes the computer on 2023-09-27 at 10:09:04";
    QTest::newRow("German") << true << int(Platform::WakeRefusal::None) << false << false
                            << "Shutdown am 2023-09-27 um 10:11:04, noch 01:01:01\n"
                               "Weckt den Rechner am 2023-09-27 um 10:09:04";
    QTest::newRow("ticked once armed")
        << false << int(Platform::WakeRefusal::None) << false << true
        << english + "\nWakes the computer on 2023-09-27 at 10:09:04";
    QTest::newRow("the system answers later")
        << false << int(Platform::WakeRefusal::None) << true << false
        << english + "\nWakes the computer on 2023-09-27 at 10:09:04";
    QTest::newRow("refused: no word of a wake")
        << false << int(Platform::WakeRefusal::NoClock) << false << false << english;
}

// Where the computer will be woken for the action, the tooltip says when; a refused alarm
// wakes nothing and is not said.
void TrayTest::saysWhenTheComputerIsWoken() {
    QFETCH(bool, german);
    QFETCH(int, refusal);
    QFETCH(bool, answersLater);
    QFETCH(bool, tickedOnceArmed);
    QFETCH(QString, toolTip);
    DialogHarness harness;
    // The fake platform's answers are set before anything can ask it for an alarm.
    harness.platform.wakeAnswer.refusal = Platform::WakeRefusal(refusal);
    harness.platform.wakeAnswersLater = answersLater;
    harness.start();
    if (german) {
        Click(harness, "languageButton");
    }
    TrayIcon &tray = harness.tray();
    // The box may be ticked before or after arming, and both orders have to end in the same
    // tooltip.
    if (!tickedOnceArmed) {
        Click(harness, "wakeCheckBox");
    }
    ArmInSeconds(harness, 3661);
    if (tickedOnceArmed) {
        // The line break stands for the wake line, which is the second line of the tooltip.
        QVERIFY(!tray.toolTip().contains(u'\n'));
        Click(harness, "wakeCheckBox");
    }
    if (answersLater) {
        // Not yet known to wake it.
        QVERIFY(!tray.toolTip().contains(u'\n'));
        // A default answer carries no refusal, and with it the tooltip gets its wake line.
        harness.platform.answerWakeAlarm({});
    }
    QCOMPARE(tray.toolTip(), toolTip);

    // The choice taken back, the alarm goes, and the tooltip's line with it.
    Click(harness, "wakeCheckBox");
    QVERIFY(!tray.toolTip().contains(u'\n'));
}

VANTOREL_TEST_CLASS(TrayTest)

#include "tst_Tray.moc"
