// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datetime/InputState.h"
#include "support/DialogHarness.h"
#include "support/DialogInput.h"
#include "support/Palettes.h"
#include "support/TestMain.h"
#include "ui/CColoredLabel.h"
#include "ui/Contrast.h"
#include "ui/InfoLineList.h"
#include "ui/WarningBar.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QKeySequence>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleFactory>
#include <QTest>

#include <QObject>
#include <memory>
#include <set>
#include <tuple>

// Checks that the dialog can be worked by the keyboard alone and that it tells assistive
// technology what it shows. The tests send Tab, Alt letters and digits, move the harness clock by
// ticks, and then read the focus, the field texts and the accessible names. Announcements are
// watched by an AlertListener, which records what shows after it is made, so the place where a
// test creates it decides which alerts count. Tab order and focus marks are both checked against
// the one list LayoutOrder.
class KeyboardAndReadersTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void tabFollowsTheLayout_data();
    void tabFollowsTheLayout();
    void focusDeadlineLeavesAFocusMovedOn();
    void focusDeadlineCountsFromTheLastKey();
    void pauseWhileTypingKeepsTheEntry_data();
    void pauseWhileTypingKeepsTheEntry();
    void fromNowByTheKeyboardAlone_data();
    void fromNowByTheKeyboardAlone();
    void mnemonicsAreUniqueInEachLanguage_data();
    void mnemonicsAreUniqueInEachLanguage();
    void mnemonicsReachTheirControls_data();
    void mnemonicsReachTheirControls();
    void controlsAreNamedByTheirCaptions_data();
    void controlsAreNamedByTheirCaptions();
    void fieldTellsTheValueItHadBeforeEmptying();
    void outcomesAreAnnounced_data();
    void outcomesAreAnnounced();
    void countingLinesAreNotAnnounced();
    void windowWarningIsAnAlert();
    void stepButtonAnnouncesTheNewValue();
    void listScrollsSidewaysWithTheArrowKeys();
    void focusIsVisibleOnEveryControl_data();
    void focusIsVisibleOnEveryControl();
};

using namespace DialogInput;

namespace {

// The window's controls as the Tab key reaches them, without a warning in the window.
const QStringList LayoutOrder{
    "startButton",       "resetButton",       "helpButton",       "languageButton",
    "invisibleCheckBox", "actionCombo",       "whenCombo",        "fromNowCheckBox",
    "yearEdit",          "yearMinusButton",   "yearPlusButton",   "monthEdit",
    "monthMinusButton",  "monthPlusButton",   "dayEdit",          "dayMinusButton",
    "dayPlusButton",     "hourEdit",          "hourMinusButton",  "hourPlusButton",
    "minuteEdit",        "minuteMinusButton", "minutePlusButton", "secondEdit",
    "secondMinusButton", "secondPlusButton",  "validateButton",   "loopMinusButton",
    "loopButton",        "loopPlusButton",    "infoList"};

// Without a focused widget the name is empty, so a lost focus turns up as a wrong entry in a
// comparison and not as a null pointer.
QString FocusName() {
    return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
}

// Presses the language button once, which leads to German from the English the dialog starts in.
// Call it after start() and before any text is compared.
void SwitchToGerman(const DialogHarness &harness) {
    Click(harness, "languageButton");
}

// Takes down what the window shows to assistive technology as alerts: an object of the alert role
// that shows, with its name. Where a screen reader listens, Qt makes an event of that showing;
// offscreen it sends accessibility events nowhere, so the showing itself is watched.
class AlertListener final : public QObject {
public:
    // Watches the two widgets that show alerts. Create the listener after the harness, so that it
    // goes first, and after any step whose alerts are not to be counted.
    explicit AlertListener(const DialogHarness &harness) {
        for (const char *name : {"announcer", "warningBar"}) {
            harness.child<QWidget>(name)->installEventFilter(this);
        }
    }

    // Names in the order of showing, each read at the moment its widget showed.
    QStringList alerts;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        // A Show event comes when a widget appears. A new text on a widget that is already visible
        // adds nothing here, so two messages are told apart only if the widget shows again for the
        // second.
        if (event->type() == QEvent::Show) {
            const QAccessibleInterface *object = QAccessible::queryAccessibleInterface(watched);
            if (object->role() == QAccessible::AlertMessage) {
                alerts.append(object->text(QAccessible::Name));
            }
        }
        // False passes the event on, so the watched widget shows as it would without the listener.
        return false;
    }
};

} // namespace

void KeyboardAndReadersTest::tabFollowsTheLayout_data() {
    QTest::addColumn<bool>("warning");
    QTest::addColumn<ArmingChoice>("choice");
    QTest::addColumn<QStringList>("order");

    QStringList opening = LayoutOrder;
    // LayoutOrder leaves out the wake box, so it is added behind the action box. That makes 32
    // stops for the window as it opens.
    opening.insert(opening.indexOf("actionCombo") + 1, "wakeCheckBox");
    QTest::newRow("as the window opens") << false << ArmingChoice::AtTime << opening;
    QStringList withWarning = opening;
    // Both go in at index 1, so the one inserted last stands first: Start, Cancel, Postpone,
    // Reset.
    withWarning.insert(1, "warningPostponeButton");
    withWarning.insert(1, "warningCancelButton");
    QTest::newRow("with the warning in the window") << true << ArmingChoice::AtTime << withWarning;
    // The program chosen and its button stand where the fields and their steps stood; there is
    // no moment to wake the computer for.
    QStringList afterProgram = opening;
    afterProgram.removeOne("wakeCheckBox");
    // The range ends before validateButton, which stays. From now and the 18 field controls go;
    // with the wake box gone as well, 12 stops are left and the two for the program make 14.
    afterProgram.erase(afterProgram.begin() + afterProgram.indexOf("fromNowCheckBox"),
                       afterProgram.begin() + afterProgram.indexOf("validateButton"));
    // The index of validateButton is looked up again for each insertion, so the second control
    // lands behind the first and both stand before Validate.
    afterProgram.insert(afterProgram.indexOf("validateButton"), "programEdit");
    afterProgram.insert(afterProgram.indexOf("validateButton"), "chooseProgramButton");
    QTest::newRow("with a program's end chosen")
        << false << ArmingChoice::ProgramEnd << afterProgram;
    // Starting with the desktop and the days stand where the date and its steps stood.
    QStringList weekly = opening;
    // From now and the nine controls of year, month and day go, while the hour and what follows
    // stay. With the desktop box and seven days put in before the hour, 32 stops become 30.
    weekly.erase(weekly.begin() + weekly.indexOf("fromNowCheckBox"),
                 weekly.begin() + weekly.indexOf("hourEdit"));
    weekly.insert(weekly.indexOf("hourEdit"), "startWithDesktopCheckBox");
    for (const char *day :
         {"mondayCheckBox", "tuesdayCheckBox", "wednesdayCheckBox", "thursdayCheckBox",
          "fridayCheckBox", "saturdayCheckBox", "sundayCheckBox"}) {
        weekly.insert(weekly.indexOf("hourEdit"), day);
    }
    QTest::newRow("with every week chosen") << false << ArmingChoice::EveryWeek << weekly;
}

void KeyboardAndReadersTest::tabFollowsTheLayout() {
    QFETCH(bool, warning);
    QFETCH(ArmingChoice, choice);
    QFETCH(QStringList, order);
    DialogHarness harness;
    if (warning) {
        ArmWithTheWarningInTheWindow(harness);
    } else {
        harness.start();
    }
    // The choice is set after the start or the arming, so it decides which controls take the focus
    // during the round that follows.
    harness.session->setArmingChoice(choice);
    harness.child<QWidget>("startButton")->setFocus(Qt::TabFocusReason);

    QStringList forward{FocusName()};
    // As many steps as there are stops lead back to Start, so the list holds one name more than
    // the order. A control that is missing, added or misplaced shifts the names and fails the
    // comparison.
    for (qsizetype step = 0; step < order.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        forward.append(FocusName());
    }
    QStringList backward{FocusName()};
    for (qsizetype step = 0; step < order.size(); ++step) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
        // Backtab visits the controls from the end. Putting each name in front turns the list
        // round, so both directions can be compared with the same order.
        backward.prepend(FocusName());
    }

    // Round once and back to Start.
    QCOMPARE(forward, order + QStringList{"startButton"});
    QCOMPARE(backward, order + QStringList{"startButton"});
}

void KeyboardAndReadersTest::focusDeadlineLeavesAFocusMovedOn() {
    DialogHarness harness;
    harness.start();
    TypeInto(harness, "dayEdit", "2");
    auto *actionBox = harness.child<QComboBox>("actionCombo");
    // Moving the focus away already ends the entry and pads it to 02. The deadline that belonged
    // to it must then be void, or it would pull the focus from the action box to Start.
    actionBox->setFocus(Qt::TabFocusReason);
    harness.ticks(FocusDeadlineTicks * 2);

    QVERIFY(actionBox->hasFocus());
    QCOMPARE(harness.child<QLineEdit>("dayEdit")->text(), "02");
}

// A pause while typing a value must not cut it in two.
void KeyboardAndReadersTest::focusDeadlineCountsFromTheLastKey() {
    DialogHarness harness;
    harness.start();
    TypeInto(harness, "hourEdit", "1");
    auto *hour = harness.child<QLineEdit>("hourEdit");
    // With the deadline at 80 ticks, the second key comes after 75 and the field is still being
    // edited 79 ticks later. That is 154 ticks after the first key, which a deadline not renewed
    // by the second would not allow.
    harness.ticks(FocusDeadlineTicks - 5);
    QTest::keyClicks(hour, "2");
    harness.ticks(FocusDeadlineTicks - 1);
    QVERIFY(hour->hasFocus());
    QCOMPARE(hour->text(), "12");

    harness.ticks(1);
    QVERIFY(harness.child<QPushButton>("startButton")->hasFocus());
    QCOMPARE(hour->text(), "12");
}

// At four ticks a second the pauses last 5.5 and 60 seconds. The longer one goes well beyond the
// deadline of 80 ticks, so it shows that a lone 2, which can still become 20 to 23, is not ended
// by it.
void KeyboardAndReadersTest::pauseWhileTypingKeepsTheEntry_data() {
    QTest::addColumn<int>("pauseTicks");
    QTest::newRow("five and a half seconds") << 22;
    QTest::newRow("a minute") << 240;
}

// Alt+O, 2, a pause, 3: the hour is 23, however long the pause after a digit that may grow.
void KeyboardAndReadersTest::pauseWhileTypingKeepsTheEntry() {
    QFETCH(int, pauseTicks);
    DialogHarness harness;
    harness.start();
    // The focus starts outside the fields, so the hour can get it only through its letter.
    harness.child<QWidget>("infoList")->setFocus();
    const int lines = int(harness.infoLines().size());

    QTest::keyClick(harness.dialog->windowHandle(), Qt::Key_O, Qt::AltModifier);
    auto *hour = harness.child<QLineEdit>("hourEdit");
    QVERIFY(hour->hasFocus());
    QTest::keyClicks(hour, "2");
    harness.ticks(pauseTicks);
    QVERIFY(hour->hasFocus());
    QCOMPARE(hour->text(), "2");
    QTest::keyClicks(hour, "3");
    QCOMPARE(hour->text(), "23");

    // 23 cannot grow any further, so the usual deadline applies again and hands the focus to
    // Start.
    harness.ticks(FocusDeadlineTicks);
    QVERIFY(harness.child<QPushButton>("startButton")->hasFocus());
    QCOMPARE(hour->text(), "23");
    // No new line means that neither the 2 nor the 23 was refused along the way.
    QCOMPARE(harness.infoLines().size(), lines);
}

void KeyboardAndReadersTest::fromNowByTheKeyboardAlone_data() {
    QTest::addColumn<bool>("german");
    QTest::addColumn<int>("fromNowKey");
    QTest::addColumn<int>("hourKey");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("toolTip");

    QTest::newRow("English") << false << int(Qt::Key_F) << int(Qt::Key_O) << "From now"
                             << "Makes the fields a duration from now: days, hours, minutes and "
                                "seconds (year and month are not used)";
    QTest::newRow("Deutsch") << true << int(Qt::Key_Z) << int(Qt::Key_U) << "Ab jetzt"
                             << "Macht die Felder zu einer Dauer ab jetzt: Tage, Stunden, Minuten "
                                "und Sekunden (Jahr und Monat werden nicht benutzt)";
}

// 1 h 30 min from now: its letter, the hour's, 1, the minute's, 30, Start.
void KeyboardAndReadersTest::fromNowByTheKeyboardAlone() {
    QFETCH(bool, german);
    QFETCH(int, fromNowKey);
    QFETCH(int, hourKey);
    QFETCH(QString, caption);
    QFETCH(QString, toolTip);
    DialogHarness harness;
    harness.start();
    if (german) {
        SwitchToGerman(harness);
    }
    auto *fromNow = harness.child<QCheckBox>("fromNowCheckBox");
    QCOMPARE(Shown(fromNow->text()), caption);
    QCOMPARE(QAccessible::queryAccessibleInterface(fromNow)->text(QAccessible::Name), caption);
    QCOMPARE(fromNow->toolTip(), toolTip);
    harness.child<QWidget>("infoList")->setFocus();
    QWindow *window = harness.dialog->windowHandle();

    // A button's letter clicks it a moment later, as the press is shown.
    QTest::keyClick(window, Qt::Key(fromNowKey), Qt::AltModifier);
    QTRY_VERIFY(fromNow->isChecked());
    QVERIFY(harness.session->fromNow());
    // Year and month have no part in a duration, so their fields and step buttons are switched off
    // as soon as From now is checked.
    QVERIFY(!harness.child<QLineEdit>("yearEdit")->isEnabled());
    QVERIFY(!harness.child<QPushButton>("monthPlusButton")->isEnabled());
    QTest::keyClick(window, Qt::Key(hourKey), Qt::AltModifier);
    // The digits go to whatever has the focus and not to a named field, so a letter that leads to
    // the wrong control shows up in the values.
    QTest::keyClicks(QApplication::focusWidget(), "1");
    QTest::keyClick(window, Qt::Key_I, Qt::AltModifier);
    QTest::keyClicks(QApplication::focusWidget(), "30");
    QTest::keyClick(window, Qt::Key_S, Qt::AltModifier);

    QTRY_VERIFY(harness.session->countdown().running);
    // One hour and 30 minutes are 3600 + 1800 = 5400 seconds. The 30 was still being edited when
    // Start was pressed, so this also shows that it was taken in first.
    QCOMPARE(harness.session->secondsLeft(), 5400);
    // The order is year, month, day, hour, minute, second. The two unused fields are blank, and
    // the single 1 typed for the hour is padded.
    QCOMPARE(Fields(harness), (QStringList{"", "", "00", "01", "30", "00"}));

    // And back: the fields show when the duration ends, year and month in use again.
    QTest::keyClick(window, Qt::Key(fromNowKey), Qt::AltModifier);
    QTRY_VERIFY(!harness.session->fromNow());
    QVERIFY(harness.child<QLineEdit>("yearEdit")->isEnabled());
    // Switching back must keep the moment the countdown leads to, so the fields hold the harness
    // time plus 5400 seconds and not the digits of the duration.
    QCOMPARE(Fields(harness), FieldList(FieldTextsOf(harness.platform.after(5400))));
}

// The counts belong to the choice and hold in both languages. Every week, for example, drops the
// captions of year, month and day and From now: 18 - 4 = 14. A new control with a letter needs its
// count raised here.
void KeyboardAndReadersTest::mnemonicsAreUniqueInEachLanguage_data() {
    QTest::addColumn<bool>("german");
    QTest::addColumn<ArmingChoice>("choice");
    QTest::addColumn<int>("count");
    // The warning's answers count in each; a program's end has no fields and no From now, but
    // the button that chooses the program; every week has no date and no From now.
    for (const auto &[choice, name, count] :
         {std::tuple{ArmingChoice::AtTime, "at the time", 18},
          std::tuple{ArmingChoice::ProgramEnd, "a program's end", 12},
          std::tuple{ArmingChoice::EveryWeek, "every week", 14}}) {
        QTest::addRow("English, %s", name) << false << choice << count;
        QTest::addRow("Deutsch, %s", name) << true << choice << count;
    }
}

// Every button the window shows, the check box, each field's caption and the action box's
// caption have a letter of their own, in each choice of what Start arms for; only "+" and "-"
// have none to give. (Every week's day boxes and starting with the desktop are reached by Tab.)
void KeyboardAndReadersTest::mnemonicsAreUniqueInEachLanguage() {
    QFETCH(bool, german);
    QFETCH(ArmingChoice, choice);
    QFETCH(int, count);
    DialogHarness harness;
    harness.start();
    if (german) {
        SwitchToGerman(harness);
    }
    harness.session->setArmingChoice(choice);
    const QWidget *weekly = harness.child<QWidget>("startWithDesktopCheckBox");
    // The warning's answers come in any choice.
    const QWidget *warning = harness.child<QWidget>("warningBar");
    QStringList captions;
    // isVisibleTo() asks whether a button would show along with the dialog, which leaves out those
    // the choice hides. The warning bar is hidden at this point, so its buttons are let in by
    // their parent.
    for (const QAbstractButton *button : harness.dialog->findChildren<QAbstractButton *>()) {
        if (button->text() != u"+" && button->text() != u"-" &&
            (button->isVisibleTo(harness.dialog) || button->parent() == warning) &&
            button != weekly && !button->objectName().endsWith(u"dayCheckBox")) {
            captions.append(button->text());
        }
    }
    for (const CColoredLabel *label : harness.dialog->findChildren<CColoredLabel *>()) {
        // A label's letter moves the focus to its buddy, so captions without a buddy, or with one
        // that takes no focus, are not counted.
        if (label->buddy() && label->buddy()->focusPolicy() != Qt::NoFocus &&
            label->isVisibleTo(harness.dialog)) {
            captions.append(label->labelText());
        }
    }
    // The action box's caption is a group box title, which neither search above finds.
    captions.append(harness.child<QGroupBox>("actionGroup")->title());
    // Without the count, a search that found too few captions would still pass the test for unique
    // letters.
    QCOMPARE(captions.size(), count);

    std::set<QKeySequence> letters;
    for (const QString &caption : std::as_const(captions)) {
        // mnemonic() gives Alt and the letter marked by the ampersand, or an empty sequence if
        // none is marked. insert() then reports false for a letter already taken.
        const QKeySequence letter = QKeySequence::mnemonic(caption);
        QVERIFY2(!letter.isEmpty(), qPrintable(caption));
        QVERIFY2(letters.insert(letter).second, qPrintable(caption));
    }
}

void KeyboardAndReadersTest::mnemonicsReachTheirControls_data() {
    QTest::addColumn<bool>("german");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("control");

    QTest::newRow("Alt+O, Hour") << false << int(Qt::Key_O) << "hourEdit";
    QTest::newRow("Alt+Y, Year") << false << int(Qt::Key_Y) << "yearEdit";
    QTest::newRow("Alt+A, Action") << false << int(Qt::Key_A) << "actionCombo";
    QTest::newRow("Alt+U, Stunde") << true << int(Qt::Key_U) << "hourEdit";
    QTest::newRow("Alt+J, Jahr") << true << int(Qt::Key_J) << "yearEdit";
    QTest::newRow("Alt+A, Aktion") << true << int(Qt::Key_A) << "actionCombo";
    QTest::newRow("Alt+W, Wake the computer for this") << false << int(Qt::Key_W) << "wakeCheckBox";
    QTest::newRow("Alt+C, Computer dafür aufwecken") << true << int(Qt::Key_C) << "wakeCheckBox";
}

void KeyboardAndReadersTest::mnemonicsReachTheirControls() {
    QFETCH(bool, german);
    QFETCH(int, key);
    QFETCH(QString, control);
    DialogHarness harness;
    harness.start();
    if (german) {
        SwitchToGerman(harness);
    }
    // The list is none of the controls looked for, so a letter that does nothing cannot pass by
    // finding the focus already in place.
    harness.child<QWidget>("infoList")->setFocus();

    // The key goes to the window, so the letter itself has to find the control.
    QTest::keyClick(harness.dialog->windowHandle(), Qt::Key(key), Qt::AltModifier);

    QCOMPARE(FocusName(), control);
}

void KeyboardAndReadersTest::controlsAreNamedByTheirCaptions_data() {
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("action");
    QTest::addColumn<QString>("minute");
    QTest::addColumn<QString>("list");

    QTest::newRow("English") << false << "Action"
                             << "Min"
                             << "Information and Errors";
    QTest::newRow("Deutsch") << true << "Aktion"
                             << "Min"
                             << "Informationen und Fehler";
}

void KeyboardAndReadersTest::controlsAreNamedByTheirCaptions() {
    QFETCH(bool, german);
    QFETCH(QString, action);
    QFETCH(QString, minute);
    QFETCH(QString, list);
    DialogHarness harness;
    harness.start();
    if (german) {
        SwitchToGerman(harness);
    }
    // Gives the name of the first object that labels the widget. With no such relation it gives an
    // empty text, so a missing label fails the comparison instead of reading an empty list.
    const auto labelOf = [](QWidget *widget) {
        const auto labels =
            QAccessible::queryAccessibleInterface(widget)->relations(QAccessible::Label);
        return labels.isEmpty() ? QString() : labels.first().first->text(QAccessible::Name);
    };

    // On Linux Qt names an editable box by its text: the caption comes as its label.
    QCOMPARE(labelOf(harness.child<QComboBox>("actionCombo")), action);
    QAccessibleInterface *minuteField =
        QAccessible::queryAccessibleInterface(harness.child<QLineEdit>("minuteEdit"));
    QCOMPARE(minuteField->text(QAccessible::Name), minute);
    QCOMPARE(labelOf(harness.child<QLineEdit>("minuteEdit")), minute);
    // The value would say little alone, so it takes the title beside it as its name and its own
    // text as the description.
    auto *value = harness.child<CColoredLabel>("remainingValueLabel");
    QCOMPARE(QAccessible::queryAccessibleInterface(value)->text(QAccessible::Name),
             harness.child<CColoredLabel>("remainingTitleLabel")->labelText());
    QCOMPARE(QAccessible::queryAccessibleInterface(value)->text(QAccessible::Description),
             value->labelText());
    QCOMPARE(QAccessible::queryAccessibleInterface(harness.child<QWidget>("infoList"))
                 ->text(QAccessible::Name),
             list);
    QCOMPARE(QAccessible::queryAccessibleInterface(harness.child<QWidget>("warningBar"))->role(),
             QAccessible::AlertMessage);
}

void KeyboardAndReadersTest::fieldTellsTheValueItHadBeforeEmptying() {
    DialogHarness harness;
    harness.start();
    auto *hour = harness.child<QLineEdit>("hourEdit");
    // The hour field follows this button in the Tab order, so one Tab enters it the way a user
    // does.
    harness.child<QWidget>("dayPlusButton")->setFocus(Qt::TabFocusReason);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);

    QVERIFY(hour->hasFocus());
    QCOMPARE(hour->text(), "");
    // The field empties on entry, so its former 09 would be lost to someone who cannot see the
    // screen. The description carries it and is cleared once the field is left.
    QCOMPARE(QAccessible::queryAccessibleInterface(hour)->text(QAccessible::Description),
             "It showed 09. Type a new value, or leave the field to keep it.");

    QTest::keyClicks(hour, "12");
    QTest::keyClick(hour, Qt::Key_Tab);
    QCOMPARE(hour->text(), "12");
    QCOMPARE(QAccessible::queryAccessibleInterface(hour)->text(QAccessible::Description), "");
}

// The clock stands at 09:10:03, so 09:20:03 is 600 seconds ahead, or 0.17 hours after rounding 600
// / 3600. 31 September carried over to 1 October would lie in the future, so the last row needs a
// check of the day itself.
void KeyboardAndReadersTest::outcomesAreAnnounced_data() {
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("alert");

    QTest::newRow("armed") << QStringList{"2023", "09", "27", "09", "20", "03"}
                           << "Selected user action: Shutdown in 600 seconds = 10.00 minutes = "
                              "0.17 hours";
    QTest::newRow("refused as past")
        << QStringList{"2023", "09", "27", "08", "00", "00"}
        << "Error. The event date lies in the past. Please revise your input.";
    QTest::newRow("a day the month lacks")
        << QStringList{"2023", "09", "31", "08", "00", "00"}
        << "Error. 2023-09-31 is not a day: September 2023 has 30 days. Please revise your input.";
}

void KeyboardAndReadersTest::outcomesAreAnnounced() {
    QFETCH(QStringList, fields);
    QFETCH(QString, alert);
    DialogHarness harness;
    harness.start();
    SetFields(harness, fields);
    // Made after the fields are filled, so what is recorded comes from the click on Start.
    const AlertListener listener(harness);

    Click(harness, "startButton");

    QVERIFY2(listener.alerts.contains(alert), qPrintable(listener.alerts.join(u'\n')));
    // The press itself goes into the list as a line but is not spoken, as it would only delay the
    // outcome.
    QVERIFY(!listener.alerts.contains("The 'Start' button was pressed."));
}

void KeyboardAndReadersTest::countingLinesAreNotAnnounced() {
    DialogHarness harness;
    harness.start();
    SetFields(harness, FieldList(FieldTextsOf(harness.platform.after(3600))));
    Click(harness, "startButton");
    // The arming is announced, so the listener starts after the click; otherwise its list could
    // not be empty.
    const AlertListener listener(harness);

    harness.runSeconds(5);

    // This shows that the countdown did write lines during the five seconds. Without it, an empty
    // list of alerts would prove nothing.
    QVERIFY(harness.infoTexts().last().contains("seconds until"));
    QVERIFY2(listener.alerts.isEmpty(), qPrintable(listener.alerts.join(u'\n')));
}

void KeyboardAndReadersTest::windowWarningIsAnAlert() {
    DialogHarness harness;
    // Without desktop notifications the warning has to appear in the window, which is the case
    // under test.
    harness.platform.notificationsAvailable = false;
    harness.start();
    const AlertListener listener(harness);
    ArmUntilTheWarning(harness);

    QVERIFY(harness.child<WarningBar>("warningBar")->isVisible());
    // The listener is there before the arming, so the first alert is left out. The two that follow
    // must come in this order, with nothing after them.
    QCOMPARE(listener.alerts.mid(1),
             (QStringList{"Shutdown will run in 60 seconds (on 2023-09-27 at "
                          "09:11:04).",
                          "Vantorel: an action will run soon"}));
}

void KeyboardAndReadersTest::stepButtonAnnouncesTheNewValue() {
    DialogHarness harness;
    harness.start();
    const AlertListener listener(harness);

    harness.child<QPushButton>("dayPlusButton")->setFocus(Qt::TabFocusReason);
    QTest::keyClick(harness.child<QPushButton>("dayPlusButton"), Qt::Key_Space);

    // The whole list is compared, so one step from 27 makes one announcement and the line for it
    // is not spoken a second time.
    QCOMPARE(listener.alerts, QStringList{"Day 28"});
}

void KeyboardAndReadersTest::listScrollsSidewaysWithTheArrowKeys() {
    DialogHarness harness;
    harness.start();
    harness.session->AddInfoLine(QString(400, u'x'));
    auto *list = harness.child<InfoLineList>("infoList");
    // The scroll range follows from a layout that may come after the line is added, so the test
    // waits for it. Before that, Right would have nowhere to go.
    QTRY_VERIFY(list->horizontalScrollBar()->maximum() > 0);
    list->setFocus(Qt::TabFocusReason);

    QTest::keyClick(list, Qt::Key_Right);
    QVERIFY(list->horizontalScrollBar()->value() > 0);
    QTest::keyClick(list, Qt::Key_Left);
    // One press to the left has to undo one press to the right exactly.
    QCOMPARE(list->horizontalScrollBar()->value(), 0);
}

void KeyboardAndReadersTest::focusIsVisibleOnEveryControl_data() {
    QTest::addColumn<QPalette>("palette");
    QTest::addColumn<QString>("control");

    // The factory hands the style over to its caller, so the pointer frees it. The palettes are
    // values and outlive it in the rows.
    const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
    const std::pair<const char *, QPalette> palettes[] = {{"default", fusion->standardPalette()},
                                                          {"dark", DarkPalette()},
                                                          {"high contrast", HighContrastPalette()}};
    // Three palettes and 31 controls make 93 rows, so a failure names both the palette and the
    // control.
    for (const auto &[name, palette] : palettes) {
        for (const QString &control : LayoutOrder) {
            QTest::addRow("%s, %s", name, qPrintable(control)) << palette << control;
        }
    }
}

// The focused control differs from itself unfocused in a ring of pixels at least as long as its
// edge, each 3:1 or more against the window.
void KeyboardAndReadersTest::focusIsVisibleOnEveryControl() {
    QFETCH(QPalette, palette);
    QFETCH(QString, control);
    DialogHarness harness;
    harness.start();
    harness.dialog->setPalette(palette);
    // Styles may draw the focus mark only after the keyboard was used. setFocus() is called
    // directly here, so the window is told what a real Tab key would have told it.
    harness.dialog->setAttribute(Qt::WA_KeyboardFocusChange);
    auto *widget = harness.child<QWidget>(qPrintable(control));
    // The focus has to rest on another control for the first picture; for Start itself that is
    // Reset.
    auto *elsewhere =
        harness.child<QWidget>(control == u"startButton" ? "resetButton" : "startButton");

    elsewhere->setFocus(Qt::TabFocusReason);
    const QImage unfocused = widget->grab().toImage();
    widget->setFocus(Qt::TabFocusReason);
    QVERIFY(widget->hasFocus());
    const QImage focused = widget->grab().toImage();

    const QColor window = palette.color(QPalette::Window);
    int standingOut = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            const QColor now = focused.pixelColor(x, y);
            // A pixel counts if the focus changed it and its new colour stands out from the
            // window. A field also empties when focused, but the pixels its text leaves count only
            // if they meet the same contrast.
            if (now != unfocused.pixelColor(x, y) && ContrastRatio(now, window) >= EdgeContrast) {
                ++standingOut;
            }
        }
    }
    const int edge = 2 * (focused.width() + focused.height());
    // Nine tenths of the edge are enough, which leaves room for corners. A control of 80 by 24
    // pixels has an edge of 208, a closed ring one pixel wide has 204, and 187 are asked for.
    QVERIFY2(standingOut >= edge * 9 / 10,
             qPrintable(QStringLiteral("%1 of %2").arg(standingOut).arg(edge)));
}

VANTOREL_TEST_CLASS(KeyboardAndReadersTest)

#include "tst_KeyboardAndReaders.moc"
