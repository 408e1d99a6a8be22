// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ProcessWatcher.h"
#include "support/DialogHarness.h"
#include "support/DialogInput.h"
#include "support/TestMain.h"
#include "ui/ProgramPicker.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTimerEvent>
#include <QTreeView>

using namespace DialogInput;

// Tests the choice to run the action when a program ends, from the dialog's box through the picker
// window to the armed session. ChooseProgramEnd() switches the box, OpenPicker() opens the list,
// and the tests then type into the picker and compare what it, the program field and the session
// hold. The picker reads its programs from the harness's platform, which the tests fill with a
// made-up list. Where the session checks whether a process really runs, a Sleep child supplies a
// live process id. The picker goes away a moment after it is closed, so the tests wait for it to
// vanish.
class ProgramChoiceDialogTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void chooseAndStartByTheKeyboardAlone_data();
    void chooseAndStartByTheKeyboardAlone();
    void searchNarrowsTheList_data();
    void searchNarrowsTheList();
    void listIsRefreshedOnlyWhileShown();
    void everyProgramOfTheNameIsChosen();
    void escapeKeepsTheChoice();
    void startRefusesWithoutAProgramOrForAnother_data();
    void startRefusesWithoutAProgramOrForAnother();
    void validateSaysWhetherTheProgramRuns();
    void backToTheTimeShowsTheFields();
    void aProgramArmedFromOutsideIsShown();
};

namespace {

// A program of the user's that runs until the test ends it.
class Sleep {
public:
    // The 600 seconds are an upper bound, far longer than a test takes, so the process does not
    // end by itself while the action waits for it.
    Sleep() {
        m_process.start(QStringLiteral("sleep"), {QStringLiteral("600")});
        m_process.waitForStarted();
    }
    // Waiting after the kill reaps the child, so that none is left running and QProcess is not
    // destroyed with a live process.
    ~Sleep() {
        m_process.kill();
        m_process.waitForFinished();
    }
    qint64 pid() const { return m_process.processId(); }
    // Until the child has taken its program, it runs under the test's name.
    bool started() const {
        // Polls until the name is right and returns false when the wait runs out. Tests have to
        // verify this before they use the pid together with the name sleep.
        return QTest::qWaitFor(
            [this] { return ProcessWatcher::nameOf(pid()) == QStringLiteral("sleep"); });
    }

private:
    QProcess m_process;
};

// The order is deliberately not alphabetical, so a sorted list can be told from one passed
// through. Names, ids and titles differ enough for a search to single out one entry. Tests that
// need no live process pass a made-up id such as 4242.
QList<RunningProgram> ProgramsWith(qint64 sleepPid) {
    return {{4100, QStringLiteral("firefox"), QStringLiteral("firefox"),
             QStringLiteral("Mozilla Firefox")},
            {sleepPid, QStringLiteral("sleep"), QStringLiteral("sleep"), {}},
            {3900, QStringLiteral("blender"), QStringLiteral("blender"),
             QStringLiteral("Render – shot 12")}};
}

// Returns null when no picker came up, so callers verify the result first. Waiting for it to
// become the active window lets the keys typed next find their focus; a wait that runs out is not
// reported here.
ProgramPicker *OpenPicker(const DialogHarness &harness) {
    Click(harness, "chooseProgramButton");
    auto *picker = harness.dialog->findChild<ProgramPicker *>();
    if (picker) {
        [[maybe_unused]] const bool active =
            QTest::qWaitFor([picker] { return QApplication::activeWindow() == picker; });
    }
    return picker;
}

// The names the list shows, top to bottom.
QStringList ShownNames(const ProgramPicker *picker) {
    // Reads the model the view itself uses, so rows hidden by the search are missing and the order
    // is the one on screen.
    const auto *list = picker->findChild<QTreeView *>(QStringLiteral("programList"));
    QStringList names;
    for (int row = 0; row < list->model()->rowCount(); ++row) {
        names.append(list->model()->index(row, 0).data().toString());
    }
    return names;
}

// The current cell may lie in another column, so its row's first column is read. With no current
// row the invalid index gives an empty string, which the search test relies on.
QString CurrentName(const ProgramPicker *picker) {
    return picker->findChild<QTreeView *>(QStringLiteral("programList"))
        ->currentIndex()
        .siblingAtColumn(0)
        .data()
        .toString();
}

// Asks through the accessibility interface, as a screen reader does, so a name that Qt derives
// from a label or from the content is found too, not just one set on the widget.
QString AccessibleName(QWidget *widget) {
    return QAccessible::queryAccessibleInterface(widget)->text(QAccessible::Name);
}

// Down moves one entry on, so the box has to stand at its first entry, the time, as it does after
// start(). Going by the key runs the same path as a user's choice.
void ChooseProgramEnd(const DialogHarness &harness) {
    auto *when = harness.child<QComboBox>("whenCombo");
    when->setFocus(Qt::TabFocusReason);
    QTest::keyClick(when, Qt::Key_Down);
}

} // namespace

void ProgramChoiceDialogTest::chooseAndStartByTheKeyboardAlone_data() {
    QTest::addColumn<bool>("german");
    QTest::addColumn<QString>("choice");
    QTest::addColumn<QString>("choiceName");
    QTest::addColumn<QString>("paneName");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("pickerTitle");

    QTest::newRow("English") << false << "When a program ends"
                             << "When the action comes"
                             << "Program to wait for"
                             << "Choose the program…"
                             << "Choose the program to wait for";
    QTest::newRow("Deutsch") << true << "Wenn ein Programm endet"
                             << "Wann die Aktion kommt"
                             << "Programm, auf das gewartet wird"
                             << "Programm wählen…"
                             << "Programm wählen, auf das gewartet wird";
}

// The choice by its arrow key, the button by Tab, the program by typing part of its name, Enter,
// Start by its letter: the action waits for that very process.
void ProgramChoiceDialogTest::chooseAndStartByTheKeyboardAlone() {
    QFETCH(bool, german);
    QFETCH(QString, choice);
    QFETCH(QString, choiceName);
    QFETCH(QString, paneName);
    QFETCH(QString, button);
    QFETCH(QString, pickerTitle);
    // Declared before the harness, so it is destroyed after it: the dialog is gone before the
    // process it may be waiting for is killed.
    const Sleep sleep;
    QVERIFY(sleep.started());
    DialogHarness harness;
    harness.platform.programs = ProgramsWith(sleep.pid());
    harness.start();
    if (german) {
        Click(harness, "languageButton");
    }
    auto *when = harness.child<QComboBox>("whenCombo");
    QCOMPARE(when->currentIndex(), 0);
    // A reader names the box by the choice it shows, and tells what it is for.
    QCOMPARE(AccessibleName(when), when->currentText());
    QCOMPARE(QAccessible::queryAccessibleInterface(when)->text(QAccessible::Description),
             choiceName);

    ChooseProgramEnd(harness);
    QCOMPARE(harness.session->armingChoice(), ArmingChoice::ProgramEnd);
    QCOMPARE(when->currentText(), choice);
    QCOMPARE(AccessibleName(when), choice);
    // One field, one button and one check box stand for the controls of the time, which give way
    // to the program's pane.
    QVERIFY(!harness.child<QLineEdit>("hourEdit")->isVisible());
    QVERIFY(!harness.child<QPushButton>("yearPlusButton")->isVisible());
    QVERIFY(!harness.child<QCheckBox>("fromNowCheckBox")->isVisible());
    auto *program = harness.child<QLineEdit>("programEdit");
    QVERIFY(program->isVisible());
    QCOMPARE(AccessibleName(program), paneName);
    QVERIFY(program->text().isEmpty());

    // Keys go to whatever has the focus instead of to a named widget, so a wrong tab order shows
    // up in the next comparison.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), program);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto *choose = harness.child<QPushButton>("chooseProgramButton");
    QCOMPARE(QApplication::focusWidget(), choose);
    QCOMPARE(Shown(choose->text()), button);
    QTest::keyClick(choose, Qt::Key_Space);
    auto *picker = harness.dialog->findChild<ProgramPicker *>();
    QVERIFY(picker);
    // The picker has to be active before the focus widget is read and typed into; until then the
    // focus may still be in the dialog.
    QTRY_COMPARE(QApplication::activeWindow(), picker);
    QCOMPARE(picker->windowTitle(), pickerTitle);
    // Sorted by name; typing goes into the search field at once.
    QCOMPARE(ShownNames(picker), (QStringList{"blender", "firefox", "sleep"}));
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("programSearchEdit"));
    // The letters sl occur in sleep but in neither of the other names nor in their window titles,
    // so one row is left and Enter takes it.
    QTest::keyClicks(QApplication::focusWidget(), "sl");
    QCOMPARE(ShownNames(picker), QStringList{"sleep"});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);

    QTRY_VERIFY(!harness.dialog->findChild<ProgramPicker *>());
    // Choosing a row without the box for the name gives both the process id and the name, which
    // ties the choice to this one process.
    QCOMPARE(harness.session->chosenProgram(),
             std::optional<WatchedProgram>({sleep.pid(), QStringLiteral("sleep")}));
    QCOMPARE(program->text(), QStringLiteral("sleep (PID %1)").arg(sleep.pid()));
    QCOMPARE(QApplication::focusWidget(), choose);

    // Sent to the window and not to a widget, so that Qt's shortcut handling has to find the Start
    // button by its letter. This has to work in both languages.
    QTest::keyClick(harness.dialog->windowHandle(), Qt::Key_S, Qt::AltModifier);
    QTRY_VERIFY(harness.session->armedAction().waitingForProgram());
    QCOMPARE(harness.session->armedAction().trigger().pid, sleep.pid());
    QVERIFY(harness.lastInfoText().contains(QStringLiteral("sleep (PID %1)").arg(sleep.pid())));
    harness.session->cancel();
}

// The rows cover what the search looks at: the name without regard to case (FIRE finds firefox),
// the process id and the window title. The letter e is in all three names, so nothing drops out,
// and the last row leaves an empty list.
void ProgramChoiceDialogTest::searchNarrowsTheList_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("shown");

    QTest::newRow("part of a name") << "FIRE" << QStringList{"firefox"};
    QTest::newRow("a process id") << "3900" << QStringList{"blender"};
    QTest::newRow("part of a window title") << "shot 12" << QStringList{"blender"};
    QTest::newRow("a letter of several") << "e" << QStringList{"blender", "firefox", "sleep"};
    QTest::newRow("nothing of it") << "thunderbird" << QStringList{};
}

// Up and Down move in the list while the search field keeps the focus; with nothing shown,
// nothing can be chosen.
void ProgramChoiceDialogTest::searchNarrowsTheList() {
    QFETCH(QString, typed);
    QFETCH(QStringList, shown);
    DialogHarness harness;
    harness.platform.programs = ProgramsWith(4242);
    harness.start();
    ChooseProgramEnd(harness);
    ProgramPicker *picker = OpenPicker(harness);
    QVERIFY(picker);
    auto *search = picker->findChild<QLineEdit *>(QStringLiteral("programSearchEdit"));
    auto *chooseButton = picker->findChild<QPushButton *>(QStringLiteral("programChooseButton"));

    QTest::keyClicks(search, typed);
    QCOMPARE(ShownNames(picker), shown);
    // The total stays at 3 while the first number follows the search, down to 0 of 3 when nothing
    // matches.
    QCOMPARE(picker->findChild<QLabel *>(QStringLiteral("programCountLabel"))->text(),
             QStringLiteral("%1 of 3 programs").arg(shown.size()));
    QCOMPARE(chooseButton->isEnabled(), !shown.isEmpty());
    // The first row shown becomes the current one. For an empty list value(0) gives an empty
    // string, which is also what CurrentName() returns without a current row.
    QCOMPARE(CurrentName(picker), shown.value(0));
    // Needs a second row to move to; with the letter e, Down goes from blender to firefox.
    if (shown.size() > 1) {
        QTest::keyClick(search, Qt::Key_Down);
        QCOMPARE(CurrentName(picker), shown.at(1));
        QCOMPARE(QApplication::focusWidget(), search);
    }
    // Enter with nothing to choose leaves the list open.
    QTest::keyClick(search, Qt::Key_Return);
    // One comparison serves both outcomes: the picker has to be gone if a program was shown and
    // still be there if none was.
    QTRY_COMPARE(harness.dialog->findChild<ProgramPicker *>() != nullptr, shown.isEmpty());
}

// The list is listed when it opens and again each time its refresh comes, which runs only while
// it is shown; the program chosen in it stays chosen across a refresh.
void ProgramChoiceDialogTest::listIsRefreshedOnlyWhileShown() {
    DialogHarness harness;
    harness.platform.programs = ProgramsWith(4242);
    harness.start();
    ChooseProgramEnd(harness);
    // Switching the box to the program's end lists nothing yet; the first listing comes with the
    // picker.
    QCOMPARE(harness.platform.programListings, 0);
    ProgramPicker *picker = OpenPicker(harness);
    QVERIFY(picker);
    QCOMPARE(harness.platform.programListings, 1);
    auto *refresh = picker->findChild<QTimer *>(QStringLiteral("programRefreshTimer"));
    QVERIFY(refresh->isActive());
    QCOMPARE(refresh->interval(), ProgramPicker::RefreshIntervalMs);
    auto *search = picker->findChild<QLineEdit *>(QStringLiteral("programSearchEdit"));
    QTest::keyClick(search, Qt::Key_Down);
    QCOMPARE(CurrentName(picker), QStringLiteral("firefox"));

    // The list is now firefox, sleep, blender, ark, and removing index 2 takes blender out.
    // Sorted, that leaves ark, firefox, sleep, so one row came and one went around the marked one.
    harness.platform.programs.append(
        {4300, QStringLiteral("ark"), QStringLiteral("ark"), QStringLiteral("backup.tar")});
    harness.platform.programs.removeAt(2);
    // The row marked is not marked anew: a screen reader would read it out again.
    QSignalSpy marked(
        picker->findChild<QTreeView *>(QStringLiteral("programList"))->selectionModel(),
        &QItemSelectionModel::currentChanged);
    // A timer event with the timer's own id makes it fire at once, without waiting for the
    // interval.
    QTimerEvent due(refresh->timerId());
    QCoreApplication::sendEvent(refresh, &due);
    QCOMPARE(harness.platform.programListings, 2);
    QCOMPARE(ShownNames(picker), (QStringList{"ark", "firefox", "sleep"}));
    QCOMPARE(CurrentName(picker), QStringLiteral("firefox"));
    // Rebuilding the list and selecting firefox again would show the right name above but emit
    // currentChanged, so the signal is counted as well.
    QCOMPARE(marked.size(), 0);

    // Hiding alone has to stop the timer, before the picker is closed. The count of 2 at the end
    // shows that closing lists nothing more.
    picker->hide();
    QVERIFY(!refresh->isActive());
    picker->close();
    QTRY_VERIFY(!harness.dialog->findChild<ProgramPicker *>());
    QCOMPARE(harness.platform.programListings, 2);
}

// The box turns a process into its name: the action waits for the last program of that name.
void ProgramChoiceDialogTest::everyProgramOfTheNameIsChosen() {
    DialogHarness harness;
    harness.platform.programs = ProgramsWith(4242);
    harness.start();
    ChooseProgramEnd(harness);
    ProgramPicker *picker = OpenPicker(harness);
    QVERIFY(picker);
    auto *search = picker->findChild<QLineEdit *>(QStringLiteral("programSearchEdit"));
    QTest::keyClicks(search, "fire");
    // A box's letter checks it a moment later, as the press is shown.
    QTest::keyClick(picker->windowHandle(), Qt::Key_W, Qt::AltModifier);
    QTRY_VERIFY(
        picker->findChild<QCheckBox *>(QStringLiteral("programByNameCheckBox"))->isChecked());
    QTest::keyClick(search, Qt::Key_Return);

    QTRY_VERIFY(!harness.dialog->findChild<ProgramPicker *>());
    // Process id 0 together with a name stands for all programs of that name; no single process is
    // tied to the choice.
    QCOMPARE(harness.session->chosenProgram(),
             std::optional<WatchedProgram>({0, QStringLiteral("firefox")}));
    QCOMPARE(harness.child<QLineEdit>("programEdit")->text(),
             QStringLiteral("every program named firefox"));

    // Opened again, the list shows the name's programs with the box still checked.
    picker = OpenPicker(harness);
    QVERIFY(picker);
    // The picker opens narrowed to the chosen name, not with the full list of three.
    QCOMPARE(ShownNames(picker), QStringList{"firefox"});
    QVERIFY(picker->findChild<QCheckBox *>(QStringLiteral("programByNameCheckBox"))->isChecked());
    picker->close();
}

void ProgramChoiceDialogTest::escapeKeepsTheChoice() {
    DialogHarness harness;
    harness.platform.programs = ProgramsWith(4242);
    harness.start();
    ChooseProgramEnd(harness);
    // Sets the choice on the session directly, so the picker opens with something chosen before
    // that Escape must leave alone.
    harness.session->chooseProgram({4100, QStringLiteral("firefox")});
    ProgramPicker *picker = OpenPicker(harness);
    QVERIFY(picker);
    // The program chosen before is the one chosen in the list.
    QCOMPARE(CurrentName(picker), QStringLiteral("firefox"));
    auto *search = picker->findChild<QLineEdit *>(QStringLiteral("programSearchEdit"));
    // Typing moves the current row to sleep, so there is a different choice for Escape to discard.
    QTest::keyClicks(search, "sleep");
    QTest::keyClick(search, Qt::Key_Escape);

    QTRY_VERIFY(!harness.dialog->findChild<ProgramPicker *>());
    // Escape closes the picker and must not reach the dialog behind it.
    QVERIFY(harness.dialog->isVisible());
    QCOMPARE(harness.session->chosenProgram(),
             std::optional<WatchedProgram>({4100, QStringLiteral("firefox")}));
}

// The line is a pattern: %1 takes the live process id, which is known only once the test runs.
void ProgramChoiceDialogTest::startRefusesWithoutAProgramOrForAnother_data() {
    QTest::addColumn<bool>("chosen");
    QTest::addColumn<QString>("line");

    QTest::newRow("none chosen") << false << "Choose the program to wait for first.";
    // The process chosen as blender has ended and its id went to another program meanwhile.
    QTest::newRow("its id now another's") << true << "No running program matches blender (PID %1).";
}

void ProgramChoiceDialogTest::startRefusesWithoutAProgramOrForAnother() {
    QFETCH(bool, chosen);
    QFETCH(QString, line);
    const Sleep sleep;
    QVERIFY(sleep.started());
    DialogHarness harness;
    harness.start();
    ChooseProgramEnd(harness);
    if (chosen) {
        // The id is live but belongs to sleep, so a check of the id alone would accept it; the
        // name has to match too.
        harness.session->chooseProgram({sleep.pid(), QStringLiteral("blender")});
    }
    Click(harness, "startButton");
    // For the row without %1, arg() returns the text unchanged and merely logs a warning.
    QCOMPARE(harness.lastInfoText(), line.arg(sleep.pid()));
    QVERIFY(!harness.session->countdown().running);
}

// Validate answers in the info list and arms nothing, whether a program is chosen or not. Without
// a choice it gives the same line as Start does.
void ProgramChoiceDialogTest::validateSaysWhetherTheProgramRuns() {
    const Sleep sleep;
    QVERIFY(sleep.started());
    DialogHarness harness;
    harness.start();
    ChooseProgramEnd(harness);
    Click(harness, "validateButton");
    QCOMPARE(harness.lastInfoText(), QStringLiteral("Choose the program to wait for first."));
    harness.session->chooseProgram({sleep.pid(), QStringLiteral("sleep")});
    Click(harness, "validateButton");
    QCOMPARE(
        harness.lastInfoText(),
        QStringLiteral("sleep (PID %1) runs; Start arms the action for its end.").arg(sleep.pid()));
    QVERIFY(!harness.session->countdown().running);
}

// With the time chosen again, the window is as it was, and Start arms for the fields' time.
void ProgramChoiceDialogTest::backToTheTimeShowsTheFields() {
    DialogHarness harness;
    harness.start();
    ChooseProgramEnd(harness);
    QCOMPARE(harness.lastInfoText(),
             QStringLiteral("When a program ends: choose the program; Start arms the action for "
                            "its end, after which a warning comes."));
    // Up goes back from the second entry to the first, the reverse of ChooseProgramEnd().
    QTest::keyClick(harness.child<QComboBox>("whenCombo"), Qt::Key_Up);
    QCOMPARE(harness.session->armingChoice(), ArmingChoice::AtTime);
    QCOMPARE(
        harness.lastInfoText(),
        QStringLiteral("At the time: Start arms the action for the date and time in the fields."));
    QVERIFY(harness.child<QLineEdit>("hourEdit")->isVisible());
    QVERIFY(harness.child<QPushButton>("secondMinusButton")->isVisible());
    QVERIFY(harness.child<QCheckBox>("fromNowCheckBox")->isVisible());
    QVERIFY(!harness.child<QWidget>("programPane")->isVisible());

    SetFieldsAhead(harness, 120);
    Click(harness, "startButton");
    QVERIFY(harness.session->countdown().running);
    QVERIFY(!harness.session->armedAction().waitingForProgram());
    // The exact 120 relies on the harness's clock not moving between filling the fields and this
    // check.
    QCOMPARE(harness.session->secondsLeft(), 120);
}

// Armed by a later start's --after, the window shows what the action waits for, as Start would
// have left it, and offers no wake.
void ProgramChoiceDialogTest::aProgramArmedFromOutsideIsShown() {
    const Sleep sleep;
    QVERIFY(sleep.started());
    DialogHarness harness;
    harness.start();
    StartRequest request;
    request.start = true;
    // Only the id is given. The field is expected to show sleep (PID …) further down, so the name
    // has to be found from the running process.
    request.afterProgram = WatchedProgram{sleep.pid(), {}};
    // The request goes straight to the session, without a click in the window; what follows checks
    // that the box, the pane and the field caught up with it.
    QCOMPARE(harness.session->applyRequest(request).kind, RequestOutcome::Kind::Done);
    QVERIFY(harness.session->armedAction().waitingForProgram());

    QCOMPARE(harness.child<QComboBox>("whenCombo")->currentText(),
             QStringLiteral("When a program ends"));
    QVERIFY(harness.child<QWidget>("programPane")->isVisible());
    QVERIFY(!harness.child<QLineEdit>("hourEdit")->isVisible());
    QCOMPARE(harness.child<QLineEdit>("programEdit")->text(),
             QStringLiteral("sleep (PID %1)").arg(sleep.pid()));
    QVERIFY(!harness.child<QCheckBox>("wakeCheckBox")->isEnabled());
}

VANTOREL_TEST_CLASS(ProgramChoiceDialogTest)
#include "tst_ProgramChoiceDialog.moc"
