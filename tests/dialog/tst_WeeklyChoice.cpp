// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datetime/WeeklySchedule.h"
#include "support/DialogInput.h"
#include "support/TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QObject>
#include <QTest>

// Covers the choice of when an action runs, above all the weekly one, along with the box that
// starts the program with the desktop. Window and session have to agree in both directions: keys
// and clicks change the session's choice, days and schedule, while a schedule applied to the
// session from outside changes what the window shows. Picking the weekly choice swaps the date
// fields for seven day boxes, so it has to come before any key or click meant for those boxes.
class WeeklyChoiceTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void speaksBothLanguages_data();
    void speaksBothLanguages();
    void everyWeekIsArmedFromTheKeyboard();
    void aScheduleArmedFromOutsideIsShown();
    void startWithTheDesktopWritesAndRemovesTheEntry();
    void startWithTheDesktopHasALetter_data();
    void startWithTheDesktopHasALetter();
};

using namespace Qt::Literals::StringLiterals;
using namespace DialogInput;

namespace {

// Monday first, the order in which the expected day texts are listed and the ticked boxes are
// collected.
const char *const DayBoxes[] = {"mondayCheckBox",   "tuesdayCheckBox", "wednesdayCheckBox",
                                "thursdayCheckBox", "fridayCheckBox",  "saturdayCheckBox",
                                "sundayCheckBox"};

// Goes by focus and a key press, not setCurrentIndex(), so the choice arrives the way a user makes
// it.
void ChooseEveryWeek(const DialogHarness &harness) {
    auto *when = harness.child<QComboBox>("whenCombo");
    when->setFocus(Qt::TabFocusReason);
    // The last of the choices.
    QTest::keyClick(when, Qt::Key_End);
}

} // namespace

void WeeklyChoiceTest::speaksBothLanguages_data() {
    QTest::addColumn<bool>("german");
    QTest::addColumn<QStringList>("choices");
    QTest::addColumn<QStringList>("days");
    QTest::addColumn<QString>("monday"); // as a screen reader names its box
    QTest::addColumn<QString>("desktop");

    // The & before the letter D is part of the expected desktop text in both rows, as it sets the
    // Alt letter that another test presses.
    QTest::newRow("English") << false
                             << QStringList{"At the time", "When a program ends", "Every week"}
                             << QStringList{"Mo", "Tu", "We", "Th", "Fr", "Sa", "Su"} << u"Monday"_s
                             << u"Start with the &desktop"_s;
    QTest::newRow("Deutsch") << true
                             << QStringList{"Zum Zeitpunkt", "Wenn ein Programm endet",
                                            "Jede Woche"}
                             << QStringList{"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"} << u"Montag"_s
                             << u"Mit dem &Desktop starten"_s;
}

void WeeklyChoiceTest::speaksBothLanguages() {
    QFETCH(bool, german);
    QFETCH(QStringList, choices);
    QFETCH(QStringList, days);
    QFETCH(QString, monday);
    QFETCH(QString, desktop);
    DialogHarness harness;
    harness.start();
    if (german) {
        Click(harness, "languageButton");
    }

    auto *when = harness.child<QComboBox>("whenCombo");
    QStringList shown;
    for (int index = 0; index < when->count(); ++index) {
        shown.append(when->itemText(index));
    }
    QCOMPARE(shown, choices);
    QVERIFY(!when->accessibleDescription().isEmpty());
    QVERIFY(!when->toolTip().isEmpty());
    QStringList dayTexts;
    for (const char *name : DayBoxes) {
        dayTexts.append(harness.child<QCheckBox>(name)->text());
    }
    QCOMPARE(dayTexts, days);
    QCOMPARE(harness.child<QCheckBox>("mondayCheckBox")->accessibleName(), monday);
    QCOMPARE(harness.child<QCheckBox>("startWithDesktopCheckBox")->text(), desktop);
}

// The whole way by the keyboard: the choice, two days left out, the time, Start.
void WeeklyChoiceTest::everyWeekIsArmedFromTheKeyboard() {
    DialogHarness harness;
    // 2023-09-27, the fake clock's day, is a Wednesday.
    harness.start();
    QVERIFY(harness.child<QLineEdit>("yearEdit")->isVisible());
    QVERIFY(!harness.child<QCheckBox>("mondayCheckBox")->isVisible());

    ChooseEveryWeek(harness);

    QCOMPARE(harness.session->armingChoice(), ArmingChoice::EveryWeek);
    // Only the date goes. The time fields stay in use, as a weekly schedule still needs a time of
    // day.
    for (const char *hidden :
         {"yearEdit", "monthEdit", "dayEdit", "yearPlusButton", "dayMinusButton"}) {
        QVERIFY2(!harness.child<QWidget>(hidden)->isVisible(), hidden);
    }
    // All seven days start ticked, so choosing every week and nothing more means daily.
    for (const char *name : DayBoxes) {
        QVERIFY(harness.child<QCheckBox>(name)->isVisible());
        QVERIFY(harness.child<QCheckBox>(name)->isChecked());
    }
    QVERIFY(!harness.child<QCheckBox>("fromNowCheckBox")->isVisible());
    // Tab leads on from the choice to the days.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"startWithDesktopCheckBox"_s);
    // The first Tab stops at the desktop box; it takes this second one to reach Monday.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"mondayCheckBox"_s);
    for (const char *weekend : {"saturdayCheckBox", "sundayCheckBox"}) {
        auto *box = harness.child<QCheckBox>(weekend);
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClick(box, Qt::Key_Space);
        QVERIFY(!box->isChecked());
    }
    // All seven days make 0x7f, one bit each. Without Saturday and Sunday, the two highest bits,
    // 0x1f is left for Monday to Friday.
    QCOMPARE(harness.session->scheduleDays(), 0x1fU);
    // All three parts are typed, as start() filled the fields with the clock's 09:10:03.
    TypeInto(harness, "hourEdit", u"18"_s);
    TypeInto(harness, "minuteEdit", u"00"_s);
    TypeInto(harness, "secondEdit", u"00"_s);
    Click(harness, "startButton");

    QVERIFY(harness.session->countdown().running);
    QCOMPARE(harness.session->armedAction().trigger().schedule, (WeeklySchedule{0x1f, {18, 0, 0}}));
    // The hidden date fields still get the date of the next run. It is today: Wednesday is among
    // the days, and 18:00:00 is later than 09:10:03.
    QCOMPARE(Fields(harness), (QStringList{"2023", "09", "27", "18", "00", "00"}));
    QVERIFY(harness.infoTexts().contains(
        u"Shutdown Mon-Fri at 18:00:00: the next time is on 2023-09-27 at 18:00:00."_s));

    // Back at the time, the window is as it always was.
    auto *when = harness.child<QComboBox>("whenCombo");
    when->setFocus(Qt::TabFocusReason);
    QTest::keyClick(when, Qt::Key_Home);
    QCOMPARE(harness.session->armingChoice(), ArmingChoice::AtTime);
    QVERIFY(harness.child<QLineEdit>("yearEdit")->isVisible());
    QVERIFY(!harness.child<QCheckBox>("mondayCheckBox")->isVisible());
    QVERIFY(harness.child<QCheckBox>("fromNowCheckBox")->isVisible());
}

void WeeklyChoiceTest::aScheduleArmedFromOutsideIsShown() {
    DialogHarness harness;
    harness.start();
    StartRequest request;
    request.start = true;
    // No seconds are given, and the fields are expected to show 00 for them.
    request.schedule = WeeklyScheduleOf(u"Sat,Sun 09:30"_s);
    harness.session->applyRequest(request);

    QCOMPARE(harness.child<QComboBox>("whenCombo")->currentText(), u"Every week"_s);
    QStringList checked;
    // Collects the ticked boxes by name, so a weekday left ticked from the default of all seven
    // would fail the comparison.
    for (const char *name : DayBoxes) {
        if (harness.child<QCheckBox>(name)->isChecked()) {
            checked.append(QString::fromLatin1(name));
        }
    }
    QCOMPARE(checked, (QStringList{"saturdayCheckBox", "sundayCheckBox"}));
    QCOMPARE(Fields(harness).mid(3), (QStringList{"09", "30", "00"}));
}

void WeeklyChoiceTest::startWithTheDesktopHasALetter_data() {
    QTest::addColumn<bool>("german");
    QTest::newRow("English") << false;
    QTest::newRow("Deutsch") << true;
}

// Every week leaves out the Day field, whose letter the check box takes.
void WeeklyChoiceTest::startWithTheDesktopHasALetter() {
    QFETCH(bool, german);
    DialogHarness harness;
    harness.start();
    if (german) {
        Click(harness, "languageButton");
    }
    ChooseEveryWeek(harness);

    // Sent to the window and not to the box, so the letter has to find its target. The weekly
    // choice has to be made by now, or the letter would still belong to the Day field.
    QTest::keyClick(harness.dialog->windowHandle(), Qt::Key_D, Qt::AltModifier);

    QCOMPARE(QApplication::focusWidget()->objectName(), u"startWithDesktopCheckBox"_s);
}

void WeeklyChoiceTest::startWithTheDesktopWritesAndRemovesTheEntry() {
    DialogHarness harness;
    harness.start();
    ChooseEveryWeek(harness);
    auto *desktop = harness.child<QCheckBox>("startWithDesktopCheckBox");
    QVERIFY(!desktop->isChecked());

    ClickWidget(harness, desktop);
    QVERIFY(desktop->isChecked());
    // The fake platform lists the folders entered, so a second entry or one for another folder
    // would fail here.
    QCOMPARE(harness.platform.autostartFolders, QStringList{harness.workingFolder});
    // The message gives the path in the system's own form, so the expected one is converted too.
    QCOMPARE(harness.infoTexts().constLast(), u"Vantorel now starts with the desktop in %1."_s.arg(
                                                  QDir::toNativeSeparators(harness.workingFolder)));

    ClickWidget(harness, desktop);
    QVERIFY(!desktop->isChecked());
    QVERIFY(harness.platform.autostartFolders.isEmpty());

    // Set before the click so that writing the entry fails. The box then has to go back to
    // unticked, since it shows whether the entry exists, not what was clicked.
    harness.platform.autostartError = 13;
    ClickWidget(harness, desktop);
    QVERIFY(!desktop->isChecked());
    QVERIFY(harness.infoTexts().constLast().contains(u"autostart"_s));
}

VANTOREL_TEST_CLASS(WeeklyChoiceTest)

#include "tst_WeeklyChoice.moc"
