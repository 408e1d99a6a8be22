// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/SessionHarness.h"
#include "support/TestMain.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QTest>

// Suspend and Lock beside Shutdown, and what --status and --cancel find while an action's
// command runs.
class TestSystemActions : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void listedWhileTheSystemOffersThem_data();
    void listedWhileTheSystemOffersThem();
    void commandsFileNamesWin();
    void actionIsTakenByTheSystemAfterKeepAwakeIsLetGo_data();
    void actionIsTakenByTheSystemAfterKeepAwakeIsLetGo();
    void statusFollowsTheCountdownAndTheCommand();
    void cancelStopsTheRunningCommand();
};

using namespace Qt::Literals::StringLiterals;

// Qt Test keeps the values of a data column by their meta type, so the enum needs one for
// addColumn and QFETCH.
Q_DECLARE_METATYPE(Platform::SystemAction)

namespace {

// Looks the text up in the program's own table, so the test follows a change there. An action
// without an entry gives an empty string.
QString RecordedCommand(Platform::SystemAction action) {
    for (const SystemActionEntry &entry : SystemActions()) {
        if (entry.action == action) {
            return entry.recordedCommand.toString();
        }
    }
    return {};
}

// Text that is not a JSON object gives an empty object here. Its values then read as empty
// strings, and the comparison of the state fails.
QJsonObject StatusObject(Session &session) {
    return QJsonDocument::fromJson(session.control(ControlCommand::Status).text.toUtf8()).object();
}

} // namespace

// The first two columns hold the reason the fake platform gives for a missing action, the last two
// the list and the lines expected from it.
void TestSystemActions::listedWhileTheSystemOffersThem_data() {
    QTest::addColumn<QString>("suspendMissing");
    QTest::addColumn<QString>("lockMissing");
    QTest::addColumn<QStringList>("actions");
    QTest::addColumn<QStringList>("lines");

    // The reason "CanSuspend: no" ends up in brackets behind a fixed sentence, whereas the reason
    // for Lock below is itself the second half of the line.
    const QString suspendLine =
        u"Suspend is not in the action list: the system does not let this user suspend the "
        u"computer (CanSuspend: no)."_s;
    const QString lockLine =
        u"Lock is not in the action list: no login session of this user was found."_s;
    QTest::newRow("both offered") << QString() << QString()
                                  << QStringList{u"Shutdown"_s,  u"Suspend"_s, u"Lock"_s,
                                                 u"Hibernate"_s, u"Logoff"_s,  u"Reboot"_s}
                                  << QStringList();
    QTest::newRow("no suspending")
        << u"CanSuspend: no"_s << QString()
        << QStringList{u"Shutdown"_s, u"Lock"_s, u"Hibernate"_s, u"Logoff"_s, u"Reboot"_s}
        << QStringList{suspendLine};
    QTest::newRow("no session") << QString() << u"no login session of this user was found"_s
                                << QStringList{u"Shutdown"_s, u"Suspend"_s, u"Hibernate"_s,
                                               u"Logoff"_s, u"Reboot"_s}
                                << QStringList{lockLine};
    QTest::newRow("neither") << u"CanSuspend: no"_s << u"no login session of this user was found"_s
                             << QStringList{u"Shutdown"_s, u"Hibernate"_s, u"Logoff"_s, u"Reboot"_s}
                             << QStringList{suspendLine, lockLine};
}

// Each is listed right after Shutdown while the system offers it; the list says once why one
// is missing.
void TestSystemActions::listedWhileTheSystemOffersThem() {
    QFETCH(QString, suspendMissing);
    QFETCH(QString, lockMissing);
    QFETCH(QStringList, actions);
    QFETCH(QStringList, lines);

    SessionHarness harness{SessionHarness::NotStarted{}};
    // The reasons must be set before start(), which builds the list and adds the lines.
    harness.platform.suspendMissing = suspendMissing;
    harness.platform.lockMissing = lockMissing;
    harness.start();

    QCOMPARE(harness.session->actionItems().mid(0, actions.size()), actions);
    // The two further entries are the separator and the one that opens the folder. With the size
    // checked as well, no action can hide behind the expected ones.
    QCOMPARE(harness.session->actionItems().size(), actions.size() + 2);
    QStringList missingLines;
    for (const QString &line : std::as_const(harness.infoLines)) {
        // Start-up adds other lines too, such as those about the settings and commands files, so
        // only the ones on missing actions are compared.
        if (line.contains(u"is not in the action list"_s)) {
            missingLines.append(line);
        }
    }
    QCOMPARE(missingLines, lines);
}

// A commands file that names an action Lock keeps its own command, at its own place.
void TestSystemActions::commandsFileNamesWin() {
    SessionHarness harness{SessionHarness::NotStarted{}};
    // The command stands before the "#" and the name shown in the list after it.
    harness.writeFile(u"_Commands/Commands.txt"_s, "xdg-screensaver lock # Lock\n");
    harness.start();

    QCOMPARE(harness.session->actionItems().mid(0, 3),
             (QStringList{u"Shutdown"_s, u"Suspend"_s, u"Lock"_s}));
    // The system's own Lock must not be added beside the one from the file, or two entries would
    // share a name.
    QCOMPARE(harness.session->actionItems().count(u"Lock"_s), 1);
    harness.armInSeconds(30, u"Lock"_s);
    harness.runSeconds(30);

    QCOMPARE(harness.platform.commands, QList<QString>{u"xdg-screensaver lock"_s});
    // Being listed once does not tell which Lock it is. That shows when it runs: the command goes
    // to the shell and nothing is asked of the system.
    QVERIFY(harness.platform.systemActionsTaken.isEmpty());
}

void TestSystemActions::actionIsTakenByTheSystemAfterKeepAwakeIsLetGo_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<Platform::SystemAction>("action");
    QTest::addColumn<QString>("failure");
    QTest::addColumn<QString>("line");

    QTest::newRow("Suspend") << u"Suspend"_s << Platform::SystemAction::Suspend << QString()
                             << u"Suspend was asked of the system."_s;
    QTest::newRow("Lock") << u"Lock"_s << Platform::SystemAction::Lock << QString()
                          << u"Lock was asked of the system."_s;
    QTest::newRow("refused") << u"Suspend"_s << Platform::SystemAction::Suspend
                             << u"org.freedesktop.DBus.Error.AccessDenied: not allowed"_s
                             << u"Suspend failed: org.freedesktop.DBus.Error.AccessDenied: not "
                                u"allowed"_s;
}

void TestSystemActions::actionIsTakenByTheSystemAfterKeepAwakeIsLetGo() {
    QFETCH(QString, name);
    QFETCH(Platform::SystemAction, action);
    QFETCH(QString, failure);
    QFETCH(QString, line);

    SessionHarness harness;
    // Set after the start, yet in time: it matters when the action is taken, 30 seconds later.
    harness.platform.systemActionFailure = failure;
    harness.armInSeconds(30, name);
    // Makes the later check worth something: the computer was kept awake, so letting go of it must
    // have happened in between.
    QVERIFY(harness.platform.keptAwake);
    harness.runSeconds(30);

    QVERIFY(harness.platform.commands.isEmpty());
    // Holds for the refused row as well, since the fake notes the attempt whether or not it fails.
    QCOMPARE(harness.platform.systemActionsTaken.size(), 1);
    QCOMPARE(harness.platform.systemActionsTaken.constFirst().action, action);
    // The fake notes this at the moment of the call. A lock against sleeping that was still held
    // could stand in the way of the suspend.
    QVERIFY(!harness.platform.systemActionsTaken.constFirst().whileKeptAwake);
    QCOMPARE(harness.lastInfoLine(), line);
    // The record names the action as executed even when the system refuses it; the line that
    // follows tells how it went.
    QVERIFY(harness.session->record().text().contains(u"Executed Action: "_s +
                                                      RecordedCommand(action)));
    QVERIFY(harness.session->record().text().contains(line));
}

// --status: armed, then warning once the warning came, then running while the command runs,
// then none.
void TestSystemActions::statusFollowsTheCountdownAndTheCommand() {
    SessionHarness harness("WarningTime = 10\n");
    QCOMPARE(StatusObject(*harness.session).value(u"state"_s).toString(), u"none"_s);
    // With nothing armed the answer is still valid JSON with the state "none"; the kind is what
    // tells a caller that there was nothing to report.
    QCOMPARE(harness.session->control(ControlCommand::Status).kind,
             RequestOutcome::Kind::NothingArmed);

    harness.armInSeconds(30, u"Reboot"_s);
    QJsonObject status = StatusObject(*harness.session);
    QCOMPARE(status.value(u"state"_s).toString(), u"armed"_s);
    QCOMPARE(status.value(u"action"_s).toString(), u"Reboot"_s);
    QCOMPARE(status.value(u"seconds_left"_s).toInteger(), 30);
    // 30 seconds after the fake clock's 09:10:03, written with the offset from UTC.
    QCOMPARE(status.value(u"due"_s).toString(), u"2023-09-27T09:10:33+00:00"_s);
    QCOMPARE(status.value(u"folder"_s).toString(), QDir::toNativeSeparators(harness.workingFolder));

    // 30 - 21 leaves 9 seconds, just inside the WarningTime of 10, so the state has moved from
    // armed to warning.
    harness.runSeconds(21);
    status = StatusObject(*harness.session);
    QCOMPARE(status.value(u"state"_s).toString(), u"warning"_s);
    QCOMPARE(status.value(u"seconds_left"_s).toInteger(), 9);

    // The last 9 seconds bring the countdown to zero and start the command, which the fake keeps
    // running until endCommands().
    harness.runSeconds(9);
    QCOMPARE(harness.platform.commands.size(), 1);
    const RequestOutcome running = harness.session->control(ControlCommand::Status);
    // The countdown is over, but a running command still counts as something to report, so the
    // kind is Done and not NothingArmed.
    QCOMPARE(running.kind, RequestOutcome::Kind::Done);
    status = QJsonDocument::fromJson(running.text.toUtf8()).object();
    QCOMPARE(status.value(u"state"_s).toString(), u"running"_s);
    QCOMPARE(status.value(u"action"_s).toString(), u"Reboot"_s);
    QCOMPARE(status.value(u"seconds_left"_s).toInteger(), 0);

    harness.platform.endCommands();
    QCOMPARE(StatusObject(*harness.session).value(u"state"_s).toString(), u"none"_s);
}

// --cancel while the command runs stops it, and the list and the record say so.
void TestSystemActions::cancelStopsTheRunningCommand() {
    SessionHarness harness{SessionHarness::NotStarted{}};
    harness.writeFile(u"_Commands/Commands.txt"_s, "./render.sh # Render\n");
    harness.start();
    harness.armInSeconds(5, u"Render"_s);
    // Runs the countdown out, so that the cancel below meets a running command and not an armed
    // action.
    harness.runSeconds(5);
    QCOMPARE(harness.platform.commands, QList<QString>{u"./render.sh"_s});

    const RequestOutcome cancelled = harness.session->control(ControlCommand::Cancel);

    QCOMPARE(cancelled.kind, RequestOutcome::Kind::Done);
    QCOMPARE(cancelled.text, u"The running command was stopped: ./render.sh"_s);
    QCOMPARE(harness.platform.commandStops, 1);
    // Searched for in the whole list, because it is no longer the last line: the end of the
    // command adds its own line after it.
    QVERIFY(harness.infoLines.contains(cancelled.text));
    QCOMPARE(harness.lastInfoLine(), u"The executed command was ended by a signal."_s);
    QVERIFY(harness.session->record().text().contains(cancelled.text));
    // A second cancel finds neither a countdown nor a command, which shows that the first one left
    // nothing behind.
    QCOMPARE(harness.session->control(ControlCommand::Cancel).kind,
             RequestOutcome::Kind::NothingArmed);
}

VANTOREL_TEST_CLASS(TestSystemActions)

#include "tst_SystemActions.moc"
