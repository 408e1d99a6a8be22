// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog/DialogTemplate.h"
#include "support/DialogHarness.h"
#include "support/DialogInput.h"
#include "support/TestMain.h"
#include "ui/CColoredLabel.h"
#include "ui/Looks.h"
#include "ui/TrayIcon.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QObject>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>

// Plays a user at the dialog: it builds the window, clicks, types keys and lets the harness's time
// run, then compares widgets, list lines, questions and exported files with what should be there.
// Each test has a DialogHarness of its own as a local, so no state passes from one test to the
// next. After create() the controls still hold their template texts; start() goes on to the first
// exposure, which the tests of captions, countdowns and ending need. Answers and callbacks in
// harness.platform have to be set before the click or key that brings up the question, since the
// question is dealt with inside that call.
class WindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void holdsEveryControlWithItsTemplateText();
    void firstExposureShowsEnglishCaptions();
    void resizingGivesTheListTheRoom();
    void windowCanBeMinimizedButNotMaximized();
    void windowIsMinimizedAfterElevenHideLines();
    // Qt Test takes a slot ending in _data as the source of rows for the slot of the same name; it
    // runs that slot once for each row and does not count the _data slot as a test.
    void invisibleWindowIsHidden_data();
    void invisibleWindowIsHidden();
    void resetWhileArmedAsksFirst_data();
    void resetWhileArmedAsksFirst();
    void actionDueWhileTheQuestionWaitsRunsAndKeepsTheWindow();
    void escapeEndsWithoutClosingSteps();
    void endingWhileArmedAsksFirst_data();
    void endingWhileArmedAsksFirst();
    void terminationWhileArmedEndsWithoutAsking();
    void terminationWhileTheQuestionWaitsTakesTheQuestionAway();
    void enterPressesNothing();
    void fieldsAreNamedByTheirCaptions();
    void buttonsWearTheirFaceColours();
    void pointerOnAButtonTurnsItRed();
    void firstExposureMovesTheWindowToTheStoredPosition();
};

namespace {

// Goes by the object name in the control's template, so a test can name a control by its enum
// value, and a loop over DialogControls() can reach each widget.
QWidget *ControlWidget(const DialogHarness &harness, Control control) {
    return harness.child<QWidget>(DialogControl(control).objectName);
}

// The number stands in front of this text, so "10" + HideLineEnd is a whole line, while a
// comparison of endings finds the lines of the countdown whatever their number.
const QString HideLineEnd = QStringLiteral(" seconds until minimizing/hiding the Vantorel window");

// Counts over the whole information list, not only what came last, so the result is a running
// total since the harness started.
int CountLinesEndingWith(const DialogHarness &harness, const QString &end) {
    int count = 0;
    for (const QString &text : harness.infoTexts()) {
        count += text.endsWith(end) ? 1 : 0;
    }
    return count;
}

// Push buttons and check boxes both come under QAbstractButton. A coloured label is asked for
// labelText(), because its window text holds the template and would look right even when nothing
// is painted. A widget of another kind gives a null string, which compares unequal to a caption
// that is not empty.
QString VisibleText(QWidget *widget) {
    if (auto *button = qobject_cast<QAbstractButton *>(widget)) {
        return DialogInput::Shown(button->text());
    }
    if (auto *group = qobject_cast<QGroupBox *>(widget)) {
        return DialogInput::Shown(group->title());
    }
    if (auto *label = qobject_cast<CColoredLabel *>(widget)) {
        return DialogInput::Shown(label->labelText());
    }
    return {};
}

} // namespace

// Stops at create(), before the first exposure puts captions in place of the template texts.
void WindowTest::holdsEveryControlWithItsTemplateText() {
    DialogHarness harness;
    harness.create();
    // Pins the size of the template table: a control added or removed has to change this number
    // too. The cast is needed because QCOMPARE wants the same type on both sides.
    QCOMPARE(DialogControls().size(), std::size_t(54));
    for (const ControlTemplate &control : DialogControls()) {
        QWidget *widget = ControlWidget(harness, control.control);
        const QString templateText = QString::fromLatin1(control.templateText);
        if (auto *label = qobject_cast<CColoredLabel *>(widget)) {
            // A coloured label keeps its template as window text but paints nothing yet,
            // except the value display, which start-up fills.
            QCOMPARE(label->text(), control.control == Control::RemainingValueLabel
                                        ? QStringLiteral("00000")
                                        : templateText);
            if (control.control != Control::RemainingValueLabel) {
                QVERIFY(label->labelText().isEmpty());
            }
        } else if (control.kind != ControlKind::Edit && control.kind != ControlKind::ComboBox &&
                   control.kind != ControlKind::ListBox) {
            QCOMPARE(VisibleText(widget), templateText);
        }
    }
}

// Expected texts are written out here instead of being taken from a table of the program, so a
// changed caption shows up. The language button reads "German" in the English window: it names the
// language that a click on it switches to.
void WindowTest::firstExposureShowsEnglishCaptions() {
    DialogHarness harness;
    harness.start();
    const std::pair<Control, const char *> expected[] = {
        {Control::StartButton, "Start"},
        {Control::ResetButton, "Reset"},
        {Control::HelpButton, "Help"},
        {Control::LanguageButton, "German"},
        {Control::ValidateButton, "Validate"},
        {Control::LoopButton, "Loop"},
        {Control::YearPlusButton, "+"},
        {Control::YearMinusButton, "-"},
        {Control::InvisibleCheckBox, "Invisible"},
        {Control::ControlGroup, "Control"},
        {Control::ActionGroup, "Action"},
        {Control::InputGroup, "User Input"},
        {Control::StatusGroup, "Status"},
        {Control::InfoGroup, "Information and Errors"},
        {Control::YearLabel, "Year"},
        {Control::SecondLabel, "Sec"},
        {Control::RemainingTitleLabel, "Remainig Seconds"},
    };
    for (const auto &[id, text] : expected) {
        QCOMPARE(VisibleText(ControlWidget(harness, id)), QString::fromUtf8(text));
    }
    QCOMPARE(ControlWidget(harness, Control::HourPlusButton)->toolTip(),
             "Attention, runs over: Hour 23 => Hour 0 => Days => Months => Years");
    QCOMPARE(ControlWidget(harness, Control::InvisibleCheckBox)->toolTip(),
             "Hides the Vantorel window after starting the countdown");
}

// A larger window gives its room to the information list, which shows more of its lines; every
// other control keeps its place.
void WindowTest::resizingGivesTheListTheRoom() {
    // Geometry is recorded for each control before anything changes, then compared after growing
    // the window and, for the list, after shrinking it back.
    DialogHarness harness;
    harness.start();
    QMap<Control, QRect> before;
    for (const ControlTemplate &control : DialogControls()) {
        before.insert(control.control, ControlWidget(harness, control.control)->geometry());
    }
    auto *list = harness.child<QListWidget>("infoList");
    // The list holds lines before the window grows, so its new size is checked with content in it.
    for (int line = 0; line < 40; ++line) {
        harness.session->AddInfoLine(QStringLiteral("line"));
    }
    const QSize extra(300, 200);
    harness.dialog->resize(harness.dialog->size() + extra);
    // Waits instead of comparing at once, because the layout follows a resize through the event
    // loop. When the list has its new size, the others can be compared directly.
    QTRY_COMPARE(list->size(), before.value(Control::InfoList).size() + extra);

    for (const ControlTemplate &control : DialogControls()) {
        const QRect after = ControlWidget(harness, control.control)->geometry();
        const QRect was = before.value(control.control);
        // The group box frames the list and has to grow with it, by the same 300 by 200 pixels,
        // with the top left corner staying where it was.
        if (control.control == Control::InfoList || control.control == Control::InfoGroup) {
            QCOMPARE(after, QRect(was.topLeft(), was.size() + extra));
        } else {
            QCOMPARE(after, was);
        }
    }
    // The warning bar takes exactly the list's place, so it has to follow the list's growth.
    QCOMPARE(harness.child<QWidget>("warningBar")->geometry(), list->geometry());
    // No scroll bars at or above the window's own size.
    auto *scrollArea = harness.child<QScrollArea>("windowScrollArea");
    QVERIFY(!scrollArea->horizontalScrollBar()->isVisible());
    QVERIFY(!scrollArea->verticalScrollBar()->isVisible());

    // Back to its own size, the places are the template's again.
    harness.dialog->resize(harness.dialog->size() - extra);
    QTRY_COMPARE(list->geometry(), before.value(Control::InfoList));
    // Template units become pixels in proportion: the Start button lies left of Reset.
    QVERIFY(ControlWidget(harness, Control::StartButton)->geometry().right() <
            ControlWidget(harness, Control::ResetButton)->geometry().left());
}

// The flags are set when the dialog is made, so create() is enough and no exposure is needed.
void WindowTest::windowCanBeMinimizedButNotMaximized() {
    DialogHarness harness;
    harness.create();
    const Qt::WindowFlags flags = harness.dialog->windowFlags();
    QVERIFY(flags & Qt::WindowMinimizeButtonHint);
    QVERIFY(!(flags & Qt::WindowMaximizeButtonHint));
    QVERIFY(flags & Qt::WindowCloseButtonHint);
}

// The countdown to hiding ends in the window minimized, still there to be seen in the taskbar.
void WindowTest::windowIsMinimizedAfterElevenHideLines() {
    // The steps pin the rhythm of the countdown: "10" comes with tick 4 and "0" with tick 44, ten
    // numbers later, which is one line for four ticks. After tick 43 there are therefore ten
    // lines, from "10" down to "1".
    DialogHarness harness;
    harness.start();
    // An hour ahead, so that the action itself does not come due while the countdown to hiding is
    // watched.
    DialogInput::SetFieldsAhead(harness, 3600);
    DialogInput::Click(harness, "startButton");
    harness.ticks(3);
    QCOMPARE(CountLinesEndingWith(harness, HideLineEnd), 0);
    harness.ticks(1);
    QCOMPARE(harness.lastInfoText(), "10" + HideLineEnd);
    harness.ticks(39);
    QCOMPARE(CountLinesEndingWith(harness, HideLineEnd), 10);
    QVERIFY(!harness.dialog->isMinimized());
    harness.ticks(1);
    QCOMPARE(harness.lastInfoText(), "0" + HideLineEnd);
    QVERIFY(harness.dialog->isMinimized());
    // Qt still counts a minimized window as visible; this tells minimizing from hiding, which
    // would make isVisible() false.
    QVERIFY(harness.dialog->isVisible());
    // Forty more ticks would be time for ten more lines. The total staying at eleven shows that
    // the countdown ends at zero and does not begin again.
    harness.ticks(40);
    QCOMPARE(CountLinesEndingWith(harness, HideLineEnd), 11);
}

// The expected state follows from the one column: with a tray the window is neither visible nor
// minimized, without one it is both.
void WindowTest::invisibleWindowIsHidden_data() {
    QTest::addColumn<bool>("tray");

    QTest::newRow("with a tray to come back from") << true;
    QTest::newRow("without a tray, minimized instead") << false;
}

// With Invisible checked, the countdown to hiding ends in the window hidden, where the tray's
// icon brings it back. A desktop without a tray would leave nothing to bring it back by: the
// window is minimized instead, and the list says why, once.
void WindowTest::invisibleWindowIsHidden() {
    QFETCH(bool, tray);
    DialogHarness harness;
    // Set before start(), so that the program meets the desktop with or without its tray from the
    // beginning.
    harness.platform.tray = tray;
    harness.start();
    DialogInput::SetFieldsAhead(harness, 3600);
    DialogInput::Click(harness, "invisibleCheckBox");
    QCOMPARE(harness.lastInfoText(), "The checkbox was cliced. The checkmark is set now.");
    DialogInput::Click(harness, "startButton");
    // Tick 44 is the one that brings the "0" line and the hiding, as
    // windowIsMinimizedAfterElevenHideLines shows.
    harness.ticks(44);
    // Holds in both rows: without a tray the user's choice stays in the settings, and only the way
    // of putting the window away differs.
    QVERIFY(harness.session->settings().hideWhenActive);
    const QString why = QStringLiteral(
        "This desktop has no tray to bring the window back from: it is minimized instead of "
        "hidden.");
    QCOMPARE(harness.dialog->isVisible(), !tray);
    QCOMPARE(harness.dialog->isMinimized(), !tray);
    QCOMPARE(harness.infoTexts().count(why), tray ? 0 : 1);

    // A second round from a window brought back: Start sets the countdown to hiding going again
    // and it ends the same way, but the count of the explanation has to stay at one.
    harness.dialog->showNormal();
    DialogInput::Click(harness, "startButton");
    harness.ticks(44);
    QCOMPARE(harness.dialog->isVisible(), !tray);
    QCOMPARE(harness.dialog->isMinimized(), !tray);
    QCOMPARE(harness.infoTexts().count(why), tray ? 0 : 1);
}

void WindowTest::resetWhileArmedAsksFirst_data() {
    QTest::addColumn<bool>("confirmed");

    QTest::newRow("No keeps the action and the fields") << false;
    QTest::newRow("Yes stops it and shows the clock") << true;
}

// Reset stops an armed action, so it asks first, as ending does, No the default.
void WindowTest::resetWhileArmedAsksFirst() {
    // The harness's clock stands at 09:10:03 on the day of the event, so 10:00:00 is still ahead
    // and the two sets of fields differ in hour, minute and second.
    QFETCH(bool, confirmed);
    DialogHarness harness;
    harness.start();
    const QStringList event{"2023", "09", "27", "10", "00", "00"};
    DialogInput::SetFields(harness, event);
    DialogInput::Click(harness, "startButton");
    // The question is asked and answered inside the click below, so the answer has to be ready
    // beforehand.
    harness.platform.answerYes = confirmed;

    DialogInput::Click(harness, "resetButton");

    // Comparing the whole list also proves that the question was asked once and no other came with
    // it.
    QCOMPARE(harness.platform.questions,
             QStringList{"Shutdown is to run on 2023-09-27 at 10:00:00. Reset stops it and puts "
                         "the current time into the fields. Reset anyway?"});
    QCOMPARE(harness.session->countdown().running, !confirmed);
    const QStringList clock{"2023", "09", "27", "09", "10", "03"};
    QCOMPARE(DialogInput::Fields(harness), confirmed ? clock : event);
    // With No, the line about the button stays the last one, so nothing was reported as stopped;
    // with Yes, the stop is reported after it.
    QCOMPARE(harness.lastInfoText(),
             confirmed ? "Shutdown was stopped." : "The 'Reset' button was pressed.");
}

// The user never said to drop the action: when it comes due while the question before ending
// waits, it runs at its time, the question goes away, and the window stays.
void WindowTest::actionDueWhileTheQuestionWaitsRunsAndKeepsTheWindow() {
    // The action is 30 seconds away and the question stays open for 40, so the due time passes
    // while close() is still waiting for its answer.
    DialogHarness harness;
    harness.start();
    DialogInput::SetFieldsAhead(harness, 30);
    DialogInput::Click(harness, "startButton");
    // Yes is the answer that would end the program. With it prepared, a window that stays shows
    // that the answer no longer counts once the action has run.
    harness.platform.answerYes = true;
    harness.platform.duringQuestion = [&harness] {
        harness.runSeconds(40);
    };
    QSignalSpy finished(harness.dialog, &QDialog::finished);

    harness.dialog->close();

    // Counts questions taken away by the program and not by an answer. Together with one command
    // and no finished signal, it shows the order: the action runs, the question goes, the ending
    // is dropped.
    QCOMPARE(harness.platform.questionsClosed, 1);
    QCOMPARE(harness.platform.commands.size(), 1);
    QCOMPARE(finished.count(), 0);
    QVERIFY(harness.dialog->isVisible());
    // The run of the action leaves one exported file even though the program goes on.
    QVERIFY(QDir(harness.path(QStringLiteral("_Exports"))).entryList(QDir::Files).size() == 1);
    // This sentence belongs to an ending that drops an armed action; after a run it would make the
    // record false.
    QVERIFY(!harness.session->record().text().contains("did not run"));
}

// No action is armed here, so Escape ends at once and no question comes up.
// endingWhileArmedAsksFirst covers the other case.
void WindowTest::escapeEndsWithoutClosingSteps() {
    DialogHarness harness;
    harness.start();
    const QString settingsFile = harness.path(QStringLiteral("_Settings/Settings.txt"));
    // Written after start(), so the program has not read it. Saving the settings on the way out
    // would replace the marker, and its survival shows that this step was left out.
    harness.writeFile(QStringLiteral("_Settings/Settings.txt"), "marker");
    QSignalSpy finished(harness.dialog, &QDialog::finished);

    // The key goes to a button, as it would with the focus there; a key that the button does not
    // use passes on to the dialog, which rejects.
    QTest::keyClick(harness.child<QPushButton>("startButton"), Qt::Key_Escape);

    QCOMPARE(finished.count(), 1);
    QCOMPARE(finished.first().first().toInt(), int(QDialog::Rejected));
    QVERIFY(QDir(harness.path(QStringLiteral("_Exports"))).isEmpty());
    QFile file(settingsFile);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("marker"));
}

void WindowTest::endingWhileArmedAsksFirst_data() {
    QTest::addColumn<QString>("way");
    QTest::addColumn<bool>("confirmed");

    // Three ways with two answers each make six rows, so each way of ending has to ask the same
    // question and respect both answers.
    for (const QString &way : {u"Escape"_qs, u"the close box"_qs, u"the tray's Quit"_qs}) {
        QTest::addRow("%s, answered No", qPrintable(way)) << way << false;
        QTest::addRow("%s, answered Yes", qPrintable(way)) << way << true;
    }
}

// One key or click must not drop an armed action unseen: the program asks, naming the action
// and its time. No keeps everything running; Yes ends by the closing steps, whose record says
// which action did not run.
void WindowTest::endingWhileArmedAsksFirst() {
    QFETCH(QString, way);
    QFETCH(bool, confirmed);
    DialogHarness harness;
    harness.start();
    DialogInput::SetFields(harness, {"2023", "09", "27", "10", "00", "00"});
    DialogInput::Click(harness, "startButton");
    harness.platform.answerYes = confirmed;
    // Created before the ending begins, because a spy records only signals sent after it exists.
    QSignalSpy finished(harness.dialog, &QDialog::finished);

    if (way == u"Escape") {
        QTest::keyClick(harness.child<QPushButton>("startButton"), Qt::Key_Escape);
    } else if (way == u"the close box") {
        harness.dialog->close();
    } else {
        // Takes the last entry of the tray's menu for Quit. An entry added behind it would be
        // triggered in its place, so the order of the menu matters here.
        harness.tray().menu()->actions().constLast()->trigger();
    }

    QCOMPARE(harness.platform.questions,
             QStringList{"Shutdown is to run on 2023-09-27 at 10:00:00. If Vantorel ends now, it "
                         "will not run. End Vantorel anyway?"});
    QCOMPARE(finished.count(), confirmed ? 1 : 0);
    QCOMPARE(harness.session->countdown().running, !confirmed);
    // The number of exported files tells whether the closing steps ran: none after No, one after
    // Yes.
    const QStringList exports =
        QDir(harness.path(QStringLiteral("_Exports"))).entryList(QDir::Files);
    QCOMPARE(exports.size(), confirmed ? 1 : 0);
    // first() needs a list that is not empty, and only the confirmed rows have a file to read.
    if (confirmed) {
        QFile record(harness.path(QStringLiteral("_Exports/") + exports.first()));
        QVERIFY(record.open(QIODevice::ReadOnly));
        QVERIFY(record.readAll().contains(
            "Shutdown, due on 2023-09-27 at 10:00:00, did not run: Vantorel was closed before."));
    }
}

// A termination signal or the end of the desktop session cannot wait for an answer: it ends by
// the closing steps at once.
void WindowTest::terminationWhileArmedEndsWithoutAsking() {
    DialogHarness harness;
    harness.start();
    DialogInput::SetFields(harness, {"2023", "09", "27", "10", "00", "00"});
    DialogInput::Click(harness, "startButton");
    QSignalSpy finished(harness.dialog, &QDialog::finished);

    // Calls the program's end directly, where the close box and Escape would go through the
    // question.
    harness.program->end();

    QCOMPARE(harness.platform.questions, QStringList());
    // One finished signal and one exported file: leaving out the question must not leave out the
    // closing steps as well.
    QCOMPARE(finished.count(), 1);
    QCOMPARE(QDir(harness.path(QStringLiteral("_Exports"))).entryList(QDir::Files).size(), 1);
}

// The end cannot wait for the answer to a question that has lost its point: the question goes,
// and the program ends by the closing steps.
void WindowTest::terminationWhileTheQuestionWaitsTakesTheQuestionAway() {
    DialogHarness harness;
    harness.start();
    // Ten minutes ahead, so that the action cannot come due in this test and only end() can take
    // the question away.
    DialogInput::SetFieldsAhead(harness, 600);
    DialogInput::Click(harness, "startButton");
    // Runs while close() is still waiting for the answer, so the end begins inside another attempt
    // to end.
    harness.platform.duringQuestion = [&harness] {
        harness.program->end();
    };
    QSignalSpy finished(harness.dialog, &QDialog::finished);

    harness.dialog->close();

    QCOMPARE(harness.platform.questions.size(), 1);
    QCOMPARE(harness.platform.questionsClosed, 1);
    // Both close() and end() are under way, yet the dialog may finish only once and, below, export
    // only once.
    QCOMPARE(finished.count(), 1);
    QVERIFY(!harness.dialog->isVisible());
    QCOMPARE(QDir(harness.path(QStringLiteral("_Exports"))).entryList(QDir::Files).size(), 1);
}

// A QDialog usually passes Enter on to its default button, and a push button in a dialog can
// become that by having the focus. Either would let a stray Enter start or stop a countdown.
void WindowTest::enterPressesNothing() {
    DialogHarness harness;
    harness.start();
    auto *start = harness.child<QPushButton>("startButton");
    QSignalSpy clicked(start, &QPushButton::clicked);
    QSignalSpy finished(harness.dialog, &QDialog::finished);
    start->setFocus();
    // Return and the Enter of the number pad are different keys in Qt, so both are tried.
    QTest::keyClick(start, Qt::Key_Return);
    QTest::keyClick(start, Qt::Key_Enter);
    auto *month = harness.child<QLineEdit>("monthEdit");
    month->setFocus();
    // A line edit lets Return through to the dialog, which is the second way by which a button
    // could be pressed.
    QTest::keyClick(month, Qt::Key_Return);
    QCOMPARE(clicked.count(), 0);
    QCOMPARE(finished.count(), 0);
    QVERIFY(month->hasFocus());
}

// An edit has no caption of its own that a screen reader could read out, so it carries one as its
// accessible name. That name has to follow a change of language like the visible captions: "Month"
// becomes "Monat".
void WindowTest::fieldsAreNamedByTheirCaptions() {
    DialogHarness harness;
    harness.start();
    QCOMPARE(harness.child<QLineEdit>("monthEdit")->accessibleName(), "Month");
    QTest::mouseClick(harness.child<QPushButton>("languageButton"), Qt::LeftButton);
    QCOMPARE(harness.child<QLineEdit>("monthEdit")->accessibleName(), "Monat");
    QCOMPARE(DialogInput::Shown(harness.child<QPushButton>("helpButton")->text()), "Hilfe");
}

void WindowTest::buttonsWearTheirFaceColours() {
    DialogHarness harness;
    harness.start();
    for (const ButtonColor &record : ButtonColors()) {
        QCOMPARE(ControlWidget(harness, record.control)->palette().color(QPalette::Button),
                 record.normal);
    }
    // The loop only compares the widgets with the colour table; this fixed value also checks the
    // table and the lookup that gives a control's index in it.
    QCOMPARE(ButtonColors()[std::size_t(ButtonRecordOf(Control::HourPlusButton))].normal,
             QColor(255, 165, 0));
}

void WindowTest::pointerOnAButtonTurnsItRed() {
    DialogHarness harness;
    harness.start();
    auto *help = harness.child<QPushButton>("helpButton");
    auto *reset = harness.child<QPushButton>("resetButton");
    // The window system tells of the pointer entering and leaving; nothing asks where it is.
    QCursor::setPos(help->mapToGlobal(help->rect().center()));
    // Entering and leaving arrive as events after the pointer has moved, so the colour is waited
    // for.
    QTRY_COMPARE(help->palette().color(QPalette::Button), HoverFaceColor);

    QCursor::setPos(reset->mapToGlobal(reset->rect().center()));
    QTRY_COMPARE(reset->palette().color(QPalette::Button), HoverFaceColor);
    // Help must have gone back to its own colour by the time Reset is red: no two buttons stay red
    // together.
    QCOMPARE(help->palette().color(QPalette::Button), QColor(255, 225, 255));

    // A spot just inside the window's corner, off the buttons, so Reset is left without another
    // button being entered.
    QCursor::setPos(harness.dialog->mapToGlobal(QPoint(2, 2)));
    QTRY_COMPARE(reset->palette().color(QPalette::Button), QColor(255, 239, 213));
}

void WindowTest::firstExposureMovesTheWindowToTheStoredPosition() {
    DialogHarness harness;
    // The settings have to lie in their folder before start(), which reads them, so the test makes
    // the folder itself.
    QDir(harness.folder.path()).mkdir(QStringLiteral("_Settings"));
    harness.writeFile(QStringLiteral("_Settings/Settings.txt"),
                      "Language = English\nStartPosition = 40,30\n");
    harness.start();
    const QSize size = harness.dialog->size();
    // For a window, pos() is the corner of its frame, so the stored numbers place the title bar's
    // corner and not the content's.
    QCOMPARE(harness.dialog->pos(), QPoint(40, 30));
    QCOMPARE(harness.dialog->size(), size);
}

VANTOREL_TEST_CLASS(WindowTest)

#include "tst_Window.moc"
