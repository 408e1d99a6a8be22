// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "dialog/DialogTemplate.h"
#include "support/DialogHarness.h"
#include "support/DialogInput.h"
#include "support/TestMain.h"

#include <QCheckBox>
#include <QComboBox>
#include <QObject>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

// The window as each choice of what Start arms for shows it, in either language: what the
// choice shows stands whole, over nothing else, and what it does not use cannot be chosen.
class ChoicesOnOneWindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void noControlLiesOverAnother_data();
    void noControlLiesOverAnother();
    void wakeIsOfferedOnlyForATime_data();
    void wakeIsOfferedOnlyForATime();
};

namespace {

// Both tests share these rows: three choices in two languages, six rows in all.
void AddChoiceRows() {
    QTest::addColumn<ArmingChoice>("choice");
    QTest::addColumn<bool>("german");
    for (const auto &[choice, name] : {std::pair{ArmingChoice::AtTime, "at the time"},
                                       std::pair{ArmingChoice::ProgramEnd, "a program's end"},
                                       std::pair{ArmingChoice::EveryWeek, "every week"}}) {
        QTest::addRow("%s, English", name) << choice << false;
        QTest::addRow("%s, Deutsch", name) << choice << true;
    }
}

void ShowChoice(DialogHarness &harness, ArmingChoice choice, bool german) {
    harness.start();
    if (german) {
        // Toggling once gives German only because the window starts out in English here.
        harness.session->toggleLanguage();
    }
    auto *when = harness.child<QComboBox>("whenCombo");
    when->setFocus(Qt::TabFocusReason);
    // Home goes to the first entry whatever was chosen before, so the steps below count from a
    // known place.
    QTest::keyClick(when, Qt::Key_Home);
    // The number of steps is the enum's own value, so the entries of the box have to stand in the
    // order of ArmingChoice. The comparison at the end notices when they do not.
    for (int step = 0; step < int(choice); ++step) {
        QTest::keyClick(when, Qt::Key_Down);
    }
    QCOMPARE(harness.session->armingChoice(), choice);
}

} // namespace

void ChoicesOnOneWindowTest::noControlLiesOverAnother_data() {
    AddChoiceRows();
}

void ChoicesOnOneWindowTest::noControlLiesOverAnother() {
    QFETCH(ArmingChoice, choice);
    QFETCH(bool, german);
    DialogHarness harness;
    ShowChoice(harness, choice, german);

    // The name is kept beside the rectangle so that a failure can say which two controls collide.
    struct Shown {
        const char *name;
        QRect place; // in the window
    };
    std::vector<Shown> shown;
    for (const ControlTemplate &control : DialogControls()) {
        auto *widget = harness.child<QWidget>(control.objectName);
        // A group box surrounds other controls and would count as lying over them. Controls that
        // the current choice hides may share a place with visible ones, so they are left out too.
        if (control.kind == ControlKind::GroupBox || !widget->isVisibleTo(harness.dialog)) {
            continue;
        }
        // Nothing is cut off by what it lies on, and a box's caption is never cut.
        QVERIFY2(widget->parentWidget()->rect().contains(widget->geometry()), control.objectName);
        if (control.kind == ControlKind::CheckBox) {
            auto *box = qobject_cast<QCheckBox *>(widget);
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            // The part of the box the style leaves for the caption, without the square to tick.
            // The caption has to fit into this width and not merely into the whole widget.
            const QRect text =
                box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
            QVERIFY2(text.width() >=
                         box->fontMetrics().horizontalAdvance(DialogInput::Shown(box->text())),
                     control.objectName);
        }
        // A widget's geometry is relative to its parent. Controls can have different parents, so
        // their places are turned into the dialog's coordinates before they are compared.
        shown.push_back({control.objectName,
                         QRect(widget->mapTo(harness.dialog, QPoint(0, 0)), widget->size())});
    }
    for (std::size_t one = 0; one < shown.size(); ++one) {
        // Starts after the first of the pair, so each pair is tested once and no control against
        // itself.
        for (std::size_t other = one + 1; other < shown.size(); ++other) {
            // Controls may touch: one at x 0 with width 10 covers pixels 0 to 9 and does not
            // intersect one that starts at 10.
            QVERIFY2(!shown[one].place.intersects(shown[other].place),
                     qPrintable(QStringLiteral("%1 over %2")
                                    .arg(QLatin1String(shown[one].name),
                                         QLatin1String(shown[other].name))));
        }
    }
}

void ChoicesOnOneWindowTest::wakeIsOfferedOnlyForATime_data() {
    AddChoiceRows();
}

// A program's end has no moment to wake the computer for.
void ChoicesOnOneWindowTest::wakeIsOfferedOnlyForATime() {
    QFETCH(ArmingChoice, choice);
    QFETCH(bool, german);
    DialogHarness harness;
    ShowChoice(harness, choice, german);
    auto *wake = harness.child<QCheckBox>("wakeCheckBox");
    // The box stays in view for all three choices; for a program's end it is only greyed out.
    QVERIFY(wake->isVisible());
    QCOMPARE(wake->isEnabled(), choice != ArmingChoice::ProgramEnd);
}

VANTOREL_TEST_CLASS(ChoicesOnOneWindowTest)

#include "tst_ChoicesOnOneWindow.moc"
