// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"
#include "support/DialogInput.h"
#include "support/TestMain.h"

#include <QComboBox>
#include <QObject>

// Hands StartRequest values to the session, as a later start with options would, and checks that
// the window ends up as if the same had been entered by hand. A request can fill the time fields,
// select an action and arm it. The first test sends one request to an idle dialog and compares
// fields, action box, countdown, last info line and the outcome returned. The second arms Reboot
// first and then sends another request, to see what changes while a countdown runs. Expected times
// rest on the harness's fake clock.
class RequestsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void requestIsDoneAsByHand_data();
    void requestIsDoneAsByHand();
    void actionOfARequestWhileArmedIsTold_data();
    void actionOfARequestWhileArmedIsTold();
};

// Lets QVariant carry the type, which the data columns and QFETCH use to pass a request to the
// test.
Q_DECLARE_METATYPE(StartRequest)

using namespace DialogInput;
using namespace Qt::Literals::StringLiterals;

void RequestsTest::requestIsDoneAsByHand_data() {
    QTest::addColumn<StartRequest>("request");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("shownAction");
    QTest::addColumn<QString>("armed"); // empty: nothing armed
    QTest::addColumn<QString>("lastLine");
    QTest::addColumn<int>(
        "outcome"); // a RequestOutcome::Kind; when not Done the last line says why

    // The outcome column is an int, so the kinds are cast once here and the result is cast the
    // same way for the comparison.
    const int done = int(RequestOutcome::Kind::Done);
    const int refused = int(RequestOutcome::Kind::Refused);
    const int unknownAction = int(RequestOutcome::Kind::UnknownAction);
    // The fake clock shows 2023-09-27 09:10:03.
    const QStringList now{"2023", "09", "27", "09", "10", "03"};
    // 120 seconds on from 09:10:03 is 09:12:03, which the fields show. The line gives the same
    // span as 120 / 60 = 2.00 minutes and 120 / 3600 = 0.03 hours, rounded.
    QTest::newRow("--in 2m --action Reboot --start")
        << StartRequest{std::nullopt, 120, QStringLiteral("Reboot"), true, {}, {}, {}, {}}
        << QStringList{"2023", "09", "27", "09", "12", "03"} << "Reboot"
        << "Reboot"
        << "Selected user action: Reboot in 120 seconds = 2.00 minutes = 0.03 hours" << done;
    // Without the start flag nothing is armed and no line is added, so the last one is still that
    // of the commands file read at startup.
    QTest::newRow("--at only fills the fields")
        << StartRequest{LocalTime{2024, 1, 2, 3, 4, 5},
                        std::nullopt,
                        QString(),
                        false,
                        {},
                        {},
                        {},
                        {}}
        << QStringList{"2024", "01", "02", "03", "04", "05"} << "Shutdown"
        << ""
        << "The commands-file was successfully opened and read." << done;
    // The refused time stays in the fields, so the user sees what was wrong and can correct it.
    QTest::newRow("--at in the past --start is refused")
        << StartRequest{LocalTime{2022, 1, 2, 3, 4, 5},
                        std::nullopt,
                        QString(),
                        true,
                        {},
                        {},
                        {},
                        {}}
        << QStringList{"2022", "01", "02", "03", "04", "05"} << "Shutdown"
        << ""
        << "Error. The event date lies in the past. Please revise your input." << refused;
    // With no time given the fields keep the clock's time, and just the action box changes.
    QTest::newRow("--action only selects it")
        << StartRequest{std::nullopt,
                        std::nullopt,
                        QStringLiteral("Hibernate"),
                        false,
                        {},
                        {},
                        {},
                        {}}
        << now << "Hibernate"
        << ""
        << "The commands-file was successfully opened and read." << done;
    // The start is told which actions there are, as for a bad option.
    QTest::newRow("an action the list lacks refuses the whole request")
        << StartRequest{std::nullopt, 60, QStringLiteral("Frobnicate"), true, {}, {}, {}, {}} << now
        << "Shutdown"
        << ""
        << "There is no action Frobnicate in this Vantorel's commands file." << unknownAction;
}

// Compares the window first and the returned outcome after it. A request refused for an unknown
// action must leave no trace in the fields: its 60 seconds do not show, and the box stays at
// Shutdown.
void RequestsTest::requestIsDoneAsByHand() {
    QFETCH(StartRequest, request);
    QFETCH(QStringList, fields);
    QFETCH(QString, shownAction);
    QFETCH(QString, armed);
    QFETCH(QString, lastLine);
    QFETCH(int, outcome);

    DialogHarness harness;
    harness.start();
    const RequestOutcome done = harness.session->applyRequest(request);

    QCOMPARE(Fields(harness), fields);
    QCOMPARE(harness.child<QComboBox>("actionCombo")->currentText(), shownAction);
    // An empty name in the row means that no countdown may run; otherwise the countdown has to
    // carry that action.
    QCOMPARE(harness.session->countdown().running, !armed.isEmpty());
    if (!armed.isEmpty()) {
        QCOMPARE(harness.session->countdown().selectedActionName, armed);
    }
    QCOMPARE(harness.lastInfoText(), lastLine);
    QCOMPARE(int(done.kind), outcome);
    // The text returned depends on the outcome: nothing when done, the list of actions for an
    // unknown one, and otherwise the same line the window shows.
    switch (done.kind) {
    case RequestOutcome::Kind::Done:
        QCOMPARE(done.text, QString());
        break;
    case RequestOutcome::Kind::UnknownAction:
        // Unlike the window's line, this text lists the actions in the order of the commands file.
        // Both values go into a single arg() call, so a percent sign in the first is not taken for
        // a placeholder of the second.
        QCOMPARE(
            done.text,
            u"--action: there is no action \"%1\" in %2. Its actions are:\n  Shutdown\n"
            u"  Hibernate\n  Logoff\n  Reboot"_s.arg(request.actionName, harness.workingFolder));
        break;
    default:
        QCOMPARE(done.text, lastLine);
    }
}

void RequestsTest::actionOfARequestWhileArmedIsTold_data() {
    QTest::addColumn<StartRequest>("request");
    QTest::addColumn<QString>("armed");
    QTest::addColumn<QString>("lastLine");

    // Without the start flag the armed action stays Reboot although the box now shows Hibernate,
    // so a line has to tell the user about the difference.
    QTest::newRow("--action Hibernate: the box changes, the countdown not")
        << StartRequest{std::nullopt,
                        std::nullopt,
                        QStringLiteral("Hibernate"),
                        false,
                        {},
                        {},
                        {},
                        {}}
        << "Reboot"
        << "A later start selected Hibernate. The countdown for Reboot goes on unchanged; press "
           "Start to run Hibernate instead.";
    // Box and countdown agree here, so nothing is added and the last line is still the one from
    // arming: 3600 / 60 = 60.00 minutes.
    QTest::newRow("--action Reboot: the box shows what runs")
        << StartRequest{std::nullopt, std::nullopt, QStringLiteral("Reboot"), false, {}, {}, {}, {}}
        << "Reboot"
        << "Selected user action: Reboot in 3600 seconds = 60.00 minutes = 1.00 hours";
    // The request gives no time, so the fields filled by the first request are used again; the
    // clock has not moved, which leaves 3600 seconds.
    QTest::newRow("--action Hibernate --start: armed anew")
        << StartRequest{std::nullopt,
                        std::nullopt,
                        QStringLiteral("Hibernate"),
                        true,
                        {},
                        {},
                        {},
                        {}}
        << "Hibernate"
        << "Selected user action: Hibernate in 3600 seconds = 60.00 minutes = 1.00 hours";
}

void RequestsTest::actionOfARequestWhileArmedIsTold() {
    QFETCH(StartRequest, request);
    QFETCH(QString, armed);
    QFETCH(QString, lastLine);

    DialogHarness harness;
    harness.start();
    // Arms Reboot an hour ahead in the same session, so that the request under test meets a
    // running countdown.
    harness.session->applyRequest(
        StartRequest{std::nullopt, 3600, QStringLiteral("Reboot"), true, {}, {}, {}, {}});
    harness.session->applyRequest(request);

    // The box follows the request in all three rows; whether the countdown does too depends on the
    // start flag.
    QCOMPARE(harness.child<QComboBox>("actionCombo")->currentText(), request.actionName);
    QCOMPARE(harness.session->countdown().selectedActionName, armed);
    QCOMPARE(harness.lastInfoText(), lastLine);
}

VANTOREL_TEST_CLASS(RequestsTest)

#include "tst_Requests.moc"
