// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/SessionHarness.h"
#include "support/SystemForms.h"
#include "support/TestMain.h"

#include <QObject>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>

// An open message box or question never holds the countdown: the warning and the action come
// at their seconds while it waits, as the box's own event loop delivers the ticks.
class TestOpenBoxes : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void actionRunsAtItsSecondWhileABoxWaits_data();
    void actionRunsAtItsSecondWhileABoxWaits();
    void afterALongQuestionNothingIsOverdue();
    void hidingWaitsUntilTheBoxIsClosed();
    void resetAsksFirstWhileArmed_data();
    void resetAsksFirstWhileArmed();
};

namespace {

enum class OpenBox { RefusedStart, QuestionBeforeEnding, ResetQuestion, BoxFromATimersView };

bool SpeaksOfStoppedOrSleep(const QString &text) {
    return text.contains(QStringLiteral("clock jumped")) || text.contains(QStringLiteral("slept"));
}

} // namespace

Q_DECLARE_METATYPE(OpenBox)

void TestOpenBoxes::actionRunsAtItsSecondWhileABoxWaits_data() {
    QTest::addColumn<OpenBox>("box");

    QTest::newRow("a refused Start's box") << OpenBox::RefusedStart;
    QTest::newRow("the question before ending") << OpenBox::QuestionBeforeEnding;
    QTest::newRow("Reset's question") << OpenBox::ResetQuestion;
    QTest::newRow("a box that a view opens in a timer's call") << OpenBox::BoxFromATimersView;
}

// The box stays open over the warning's second and the action's: both come at their time, and
// a question about ending or resetting, which the action has answered, goes away unanswered.
void TestOpenBoxes::actionRunsAtItsSecondWhileABoxWaits() {
    QFETCH(OpenBox, box);
    SessionHarness harness;
    harness.armInSeconds(90);
    // Five seconds on, all but the last tick of the fifth, which the box opens at or follows.
    harness.runSeconds(4);
    harness.ticks(TicksPerSecond - 1);
    harness.platform.advanceClock(1);

    bool ranAtItsSecond = false;
    int notificationsBeforeTheAction = 0;
    const auto whileOpen = [&] {
        harness.runSeconds(84);
        if (!harness.platform.commands.isEmpty()) {
            return;
        }
        notificationsBeforeTheAction = int(harness.platform.notifications.size());
        // At the tick that the clock reaches the event, or at the next: a tick that a box
        // interrupted leaves its step to the tick after it.
        harness.runSeconds(1);
        harness.ticks(1);
        ranAtItsSecond = harness.platform.commands == QStringList{ShutdownCommandLine};
        harness.runSeconds(30);
    };
    harness.platform.duringMessageBox = whileOpen;
    harness.platform.duringQuestion = whileOpen;
    harness.platform.answerYes = true;

    const auto openRefusedStartBox = [&harness] {
        harness.session->setActionText(QStringLiteral("Open Vantorel Directory"));
        harness.session->start();
    };
    if (box != OpenBox::BoxFromATimersView) {
        harness.ticks(1);
    }
    switch (box) {
    case OpenBox::RefusedStart:
        openRefusedStartBox();
        QCOMPARE(harness.platform.messageBoxes.size(), 1);
        break;
    case OpenBox::QuestionBeforeEnding:
        // The user never said to drop the action: the window stays, the action ran.
        QVERIFY(!harness.close());
        QCOMPARE(harness.platform.questions.size(), 1);
        QCOMPARE(harness.platform.questionsClosed, 1);
        QVERIFY(!harness.session->record().text().contains(QStringLiteral("did not run")));
        break;
    case OpenBox::ResetQuestion: {
        const QStringList fields = harness.fields();
        harness.session->reset();
        QCOMPARE(harness.platform.questions.size(), 1);
        QCOMPARE(harness.platform.questionsClosed, 1);
        QCOMPARE(harness.fields(), fields);
        break;
    }
    case OpenBox::BoxFromATimersView: {
        // The view follows the first line that a timer's call adds.
        bool opened = false;
        const QMetaObject::Connection view = QObject::connect(
            harness.session.get(), &Session::infoLineAdded, harness.session.get(), [&] {
                if (!std::exchange(opened, true)) {
                    openRefusedStartBox();
                }
            });
        harness.ticks(TicksPerSecond);
        QObject::disconnect(view);
        QCOMPARE(harness.platform.messageBoxes.size(), 1);
        break;
    }
    }
    QVERIFY(ranAtItsSecond);
    QCOMPARE(notificationsBeforeTheAction, 1);
    QCOMPARE(harness.platform.notifications.size(), 1);
    QCOMPARE(harness.platform.commands.size(), 1);
    QVERIFY(!harness.session->countdown().running);
    QVERIFY(
        std::none_of(harness.infoLines.begin(), harness.infoLines.end(), SpeaksOfStoppedOrSleep));
    QVERIFY(!SpeaksOfStoppedOrSleep(harness.session->record().text()));
}

// A question answered No after minutes leaves the countdown where the clock is: the warning
// came while it waited, and no line claims the computer was stopped or the clock jumped.
void TestOpenBoxes::afterALongQuestionNothingIsOverdue() {
    SessionHarness harness;
    harness.armInSeconds(600);
    int notificationsWhileOpen = 0;
    harness.platform.duringQuestion = [&] {
        harness.runSeconds(560);
        notificationsWhileOpen = int(harness.platform.notifications.size());
    };
    QVERIFY(!harness.close());
    QCOMPARE(notificationsWhileOpen, 1);
    QCOMPARE(harness.platform.questionsClosed, 0);
    QVERIFY(harness.session->countdown().running);
    QCOMPARE(harness.session->secondsLeft(), 40);
    harness.runSeconds(39);
    QVERIFY(harness.platform.commands.isEmpty());
    harness.runSeconds(1);
    QCOMPARE(harness.platform.commands, QStringList{ShutdownCommandLine});
    QCOMPARE(harness.platform.notifications.size(), 1);
    QVERIFY(
        std::none_of(harness.infoLines.begin(), harness.infoLines.end(), SpeaksOfStoppedOrSleep));
}

// The window does not go away under a box or question still open; the count to hiding goes on
// once it is closed.
void TestOpenBoxes::hidingWaitsUntilTheBoxIsClosed() {
    SessionHarness harness;
    QSignalSpy away(harness.session.get(), &Session::windowAwayRequested);
    harness.armInSeconds(600);
    harness.runSeconds(3);
    harness.platform.duringQuestion = [&harness] {
        harness.runSeconds(30);
    };
    QVERIFY(!harness.close());
    QCOMPARE(away.count(), 0);
    const QString hideLine = QStringLiteral(" seconds until minimizing/hiding the Vantorel window");
    QCOMPARE(harness.lastInfoLine(), "8" + hideLine);
    harness.runSeconds(8);
    QCOMPARE(harness.lastInfoLine(), "0" + hideLine);
    QCOMPARE(away.count(), 1);
}

void TestOpenBoxes::resetAsksFirstWhileArmed_data() {
    QTest::addColumn<bool>("german");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QString>("question");

    const QString english = QStringLiteral(
        "Shutdown is to run on 2023-09-27 at 09:20:03. Reset stops it and puts the current time "
        "into the fields. Reset anyway?");
    const QString german = QStringLiteral(
        "Shutdown soll am 2023-09-27 um 09:20:03 ausgeführt werden. Reset stoppt das und setzt die "
        "aktuelle Zeit in die Felder. Trotzdem zurücksetzen?");
    QTest::newRow("No keeps everything") << false << false << english;
    QTest::newRow("Yes stops it") << false << true << english;
    QTest::newRow("in German") << true << false << german;
}

void TestOpenBoxes::resetAsksFirstWhileArmed() {
    QFETCH(bool, german);
    QFETCH(bool, yes);
    QFETCH(QString, question);
    SessionHarness harness;
    if (german) {
        harness.session->toggleLanguage();
    }
    harness.armInSeconds(600);
    harness.runSeconds(2);
    const QStringList armedFields = harness.fields();
    const QString recordBefore = harness.session->record().text();
    harness.platform.answerYes = yes;
    harness.session->reset();

    QCOMPARE(harness.platform.questions, QStringList{question});
    QCOMPARE(harness.session->countdown().running, !yes);
    QCOMPARE(harness.fields() == armedFields, !yes);
    QCOMPARE(harness.session->record().text() == recordBefore, !yes);
    if (!yes) {
        harness.runSeconds(598);
        QCOMPARE(harness.platform.commands, QStringList{ShutdownCommandLine});
    }
    // With nothing armed, Reset asks nothing.
    harness.session->reset();
    QCOMPARE(harness.platform.questions.size(), 1);
}

VANTOREL_TEST_CLASS(TestOpenBoxes)

#include "tst_OpenBoxes.moc"
