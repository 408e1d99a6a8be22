// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/DialogHarness.h"
#include "support/DialogInput.h"
#include "support/TestMain.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QObject>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QTest>

// Checks the box that asks for the computer to be woken for the armed action: its place and texts
// in both languages, and its agreement with the session and the platform's alarm. The wish can
// come from a key press, a StartRequest or the settings file, and the box has to show it each
// time. Taking the wish back removes the alarm but leaves the countdown running.
class WakeCheckBoxTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void standsBesideTheActionInEitherLanguage_data();
    void standsBesideTheActionInEitherLanguage();
    void itsLetterSetsTheAlarmForTheArmedAction();
    void aRequestToWakeTicksIt();
    void aScheduleArmedAgainTicksIt();
};

namespace {

// The part of the group's frame that its caption takes, in the group's coordinates.
QRect CaptionOf(const QGroupBox &group) {
    // Built by hand because QGroupBox keeps its own initStyleOption() protected. initFrom()
    // supplies the rectangle and the font metrics that the style measures with.
    QStyleOptionGroupBox option;
    option.initFrom(&group);
    option.text = group.title();
    // With no check box among the subcontrols the style reserves no room for one, so the result
    // fits the text alone.
    option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
    return group.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel,
                                         &group);
}

} // namespace

void WakeCheckBoxTest::standsBesideTheActionInEitherLanguage_data() {
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("toolTip");

    QTest::newRow("English") << false << "Wake the computer for this"
                             << "Sets the system's alarm clock to wake the computer from sleep "
                                "before the warning, and keeps it awake until the action.";
    QTest::newRow("Deutsch") << true << "Computer dafür aufwecken"
                             << "Stellt den Weckalarm des Systems, damit der Rechner vor der "
                                "Warnung aus dem Ruhezustand aufwacht, und hält ihn bis zur "
                                "Aktion wach.";
}

// On the Action group's frame, right of its caption, whole and over nothing else of the group.
void WakeCheckBoxTest::standsBesideTheActionInEitherLanguage() {
    QFETCH(bool, german);
    QFETCH(QString, caption);
    QFETCH(QString, toolTip);
    DialogHarness harness;
    harness.start();
    if (german) {
        harness.session->toggleLanguage();
    }
    auto *wake = harness.child<QCheckBox>("wakeCheckBox");
    auto *group = harness.child<QGroupBox>("actionGroup");
    // The box's text carries the mark for its Alt letter, so it goes through Shown() before it is
    // compared with the plain caption.
    QCOMPARE(DialogInput::Shown(wake->text()), caption);
    QCOMPARE(QAccessible::queryAccessibleInterface(wake)->text(QAccessible::Name), caption);
    QCOMPARE(wake->toolTip(), toolTip);
    QVERIFY(!wake->isChecked());

    // geometry() is in the parent's coordinates, so the checks below against the group's rectangle
    // and caption make sense only if the group is the parent.
    QCOMPARE(wake->parentWidget(), group);
    QVERIFY(wake->isVisible());
    QVERIFY(wake->width() >= wake->sizeHint().width());
    QVERIFY(group->rect().contains(wake->geometry()));
    // QRect::right() is the last column inside the rectangle, so greater than means that no column
    // is shared.
    QVERIFY2(wake->geometry().left() > CaptionOf(*group).right(),
             qPrintable(QStringLiteral("%1 over the caption ending at %2")
                            .arg(wake->geometry().left())
                            .arg(CaptionOf(*group).right())));
    for (const char *other : {"actionCombo", "invisibleCheckBox"}) {
        QVERIFY2(!wake->geometry().intersects(harness.child<QWidget>(other)->geometry()), other);
    }
}

void WakeCheckBoxTest::itsLetterSetsTheAlarmForTheArmedAction() {
    DialogHarness harness;
    harness.start();
    auto *wake = harness.child<QCheckBox>("wakeCheckBox");
    // Focus starts on the list, so the Alt letters below have to find their targets from elsewhere
    // in the window.
    harness.child<QWidget>("infoList")->setFocus();
    QWindow *window = harness.dialog->windowHandle();
    EnterFields(*harness.session, FieldList(FieldTextsOf(harness.platform.after(3600))));

    QTest::keyClick(window, Qt::Key_W, Qt::AltModifier);
    // Qt answers a button's shortcut with an animated click, so the tick comes a little later and
    // is waited for.
    QTRY_VERIFY(wake->isChecked());
    QVERIFY(harness.session->wakeForAction());
    QTest::keyClick(window, Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(harness.session->countdown().running);
    // Two minutes before the action: one for the warning, one more to wake ahead of it. Armed at
    // 09:10:03 for 10:10:03, the alarm is set for 10:08:03.
    QCOMPARE(harness.platform.wakeAlarm,
             FakePlatform::Moment(harness.platform.now, harness.platform.zone) + 3600 - 120);

    // Space on the focused box takes the wish back, and the alarm with it.
    wake->setFocus();
    QTest::keyClick(wake, Qt::Key_Space);
    QVERIFY(!harness.session->wakeForAction());
    QVERIFY(!harness.platform.wakeAlarm);
    QVERIFY(harness.session->countdown().running);
}

void WakeCheckBoxTest::aRequestToWakeTicksIt() {
    DialogHarness harness;
    harness.start();
    StartRequest request;
    request.delaySeconds = 600;
    request.start = true;
    request.wake = true;
    QCOMPARE(harness.session->applyRequest(request).kind, RequestOutcome::Kind::Done);
    QVERIFY(harness.child<QCheckBox>("wakeCheckBox")->isChecked());
    QVERIFY(harness.platform.wakeAlarm);
}

// The schedule of the settings, armed again at the start, shows that it wakes the computer.
void WakeCheckBoxTest::aScheduleArmedAgainTicksIt() {
    DialogHarness harness;
    QDir(harness.folder.path()).mkdir(QStringLiteral("_Settings"));
    // Has to be written before start(), which reads it. 16:00Z is 18:00 in a zone two hours ahead
    // of UTC, later than the fake clock's 09:10:03, so the saved time has not passed yet.
    harness.writeFile(
        QStringLiteral("_Settings/Settings.txt"),
        "Language = English\nSchedule = daily 18:00:00 2023-09-27T16:00:00Z Shutdown\n"
        "ScheduleWake = True\n");
    harness.start();
    // No Start is clicked: the saved schedule alone arms the countdown.
    QVERIFY(harness.session->countdown().running);
    QVERIFY(harness.child<QCheckBox>("wakeCheckBox")->isChecked());
    QVERIFY(harness.platform.wakeAlarm);
}

VANTOREL_TEST_CLASS(WakeCheckBoxTest)

#include "tst_WakeCheckBox.moc"
