// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/DialogInput.h"
#include "support/TestMain.h"

#include <QComboBox>
#include <QLineEdit>
#include <QObject>

// Text typed into the action box reaches Start as typed, without completion turning it into
// another item.
class ActionBoxTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typedTextArmsNothing_data();
    void typedTextArmsNothing();
};

using namespace DialogInput;

namespace {

// Selecting first makes the typing replace the current item's text. Real key events are sent
// because a completer reacts to typing, whereas setting the text from code would bypass it.
void TypeIntoActionBox(const DialogHarness &harness, const QString &text) {
    QLineEdit *edit = harness.child<QComboBox>("actionCombo")->lineEdit();
    edit->selectAll();
    QTest::keyClicks(edit, text);
}

} // namespace

void ActionBoxTest::typedTextArmsNothing_data() {
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("armed");

    // An empty second column means that Start must refuse to arm anything.
    QTest::newRow("no such action") << "Xyz"
                                    << "";
    // A combo box's default completer ignores case and would turn "reboot" into "Reboot", arming
    // an action the user did not type exactly.
    QTest::newRow("a name in another case") << "reboot"
                                            << "";
    QTest::newRow("the exact name of another item") << "Reboot"
                                                    << "Reboot";
}

void ActionBoxTest::typedTextArmsNothing() {
    QFETCH(QString, typed);
    QFETCH(QString, armed);

    DialogHarness harness;
    harness.start();
    // The event lies 600 seconds ahead, so a refusal can only be about the action, not about the
    // date.
    SetFieldsAhead(harness, 600);
    TypeIntoActionBox(harness, typed);
    Click(harness, "startButton");

    QCOMPARE(harness.session->countdown().running, !armed.isEmpty());
    if (armed.isEmpty()) {
        QCOMPARE(harness.lastInfoText(), "Attention, please select one of the shutdown actions.");
    } else {
        QCOMPARE(harness.session->countdown().selectedActionName, armed);
    }
}

VANTOREL_TEST_CLASS(ActionBoxTest)

#include "tst_ActionBox.moc"
