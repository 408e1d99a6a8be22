// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramRun.h"
#include "handover/ExitStatus.h"
#include "support/TestMain.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QProcess>
#include <QRegularExpression>

#include <csignal>

class TestWindowless : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void armsWithoutDisplay_data();
    void armsWithoutDisplay();
    void cancelEndsTheWindowlessProgram();
    void refusedArmingLeavesNoProgram();
    void waitsForAProgramToEnd();
    void afterMatchingNothingIsRefused_data();
    void afterMatchingNothingIsRefused();
    void windowedStartTakesTheRunOver();
    void displayGoingAwayKeepsTheAction_data();
    void displayGoingAwayKeepsTheAction();
};

using namespace Qt::Literals::StringLiterals;

namespace {

// Whether the process runs the program, a zombie not counted: nobody may be there to reap a
// detached one, and its number may be another process's by now.
bool Runs(qint64 pid) {
    const QString process = u"/proc/%1"_s.arg(pid);
    const QByteArray stat = ReadWholeFile(process + u"/stat"_s);
    const qsizetype nameEnd = stat.lastIndexOf(')');
    return pid > 0 && nameEnd > 0 && stat.mid(nameEnd + 2, 1) != "Z" &&
           QFileInfo(process + u"/exe"_s).symLinkTarget() ==
               QFileInfo(QStringLiteral(VANTOREL_EXECUTABLE)).canonicalFilePath();
}

// The program a run's start left in the background goes down with the test.
class Background {
public:
    explicit Background(qint64 pid) : m_pid(pid) {}
    Q_DISABLE_COPY_MOVE(Background)
    ~Background() {
        if (Runs(m_pid)) {
            ::kill(pid_t(m_pid), SIGKILL);
        }
    }
    qint64 pid() const { return m_pid; }

private:
    const qint64 m_pid;
};

// What a user has over ssh or from cron: no display, and Qt's platform unset or named.
void WithoutDisplay(ProgramRun &run, const QString &platform) {
    if (platform.isEmpty()) {
        run.environment.remove(u"QT_QPA_PLATFORM"_s);
    } else {
        run.environment.insert(u"QT_QPA_PLATFORM"_s, platform);
    }
    run.environment.remove(u"DISPLAY"_s);
    run.environment.remove(u"WAYLAND_DISPLAY"_s);
    // Nor a session bus, and no notification with it.
    run.environment.remove(u"DBUS_SESSION_BUS_ADDRESS"_s);
}

QStringList Arming(const QString &in, const QString &action = u"Touch"_s) {
    return {u"--in"_s, in, u"--action"_s, action, u"--start"_s};
}

// "(on 2027-01-02 at 10:00:00)": when the armed action runs, as --status says it.
QString ArmedMoment(const QString &status) {
    return QRegularExpression(u"\\(on .*\\)"_s).match(status).captured();
}

QString AllExports(const ProgramRun &run) {
    QString text;
    for (const QString &name : run.exportFiles()) {
        text += run.exportText(name);
    }
    return text;
}

} // namespace

void TestWindowless::armsWithoutDisplay_data() {
    QTest::addColumn<QString>("platform");
    QTest::newRow("no platform named") << QString();
    QTest::newRow("xcb") << u"xcb"_s;
}

// Over ssh or from cron an arming start gets a program of its own in the background, which runs
// the action at its second and ends after it.
void TestWindowless::armsWithoutDisplay() {
    QFETCH(QString, platform);
    ProgramRun run;
    WithoutDisplay(run, platform);

    const ProgramRun::Ending armed = run.ask(Arming(u"3s"_s));
    Background program(run.lockHolder());

    QCOMPARE(armed.exitCode, ExitStatus::Done);
    QVERIFY2(armed.output.startsWith(u"Touch will run on "_s), qPrintable(armed.output));
    QVERIFY2(armed.output.contains(u"\"vantorel --cancel\""_s), qPrintable(armed.output));
    QVERIFY(Runs(program.pid()));
    const ProgramRun::Ending status = run.ask({u"--status"_s});
    QCOMPARE(status.exitCode, ExitStatus::Done);
    QVERIFY2(status.output.startsWith(u"Touch will run in "_s), qPrintable(status.output));
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(run.workingFolder.filePath(u"ran.txt"_s)), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!Runs(program.pid()), 30000);
    const QString record = AllExports(run);
    QVERIFY2(record.contains(u": Executed Action: echo ran > ran.txt\n"_s), qPrintable(record));
    QVERIFY2(record.contains(u": The executed command ended with the exit status 0.\n"_s),
             qPrintable(record));
    QCOMPARE(run.ask({u"--status"_s}).exitCode, ExitStatus::NoAnswer);
}

// Without notifications the warning goes into the record, and --status tells it; --cancel stops
// the action and ends the program.
void TestWindowless::cancelEndsTheWindowlessProgram() {
    ProgramRun run;
    WithoutDisplay(run, QString());
    QVERIFY(QDir(run.workingFolder.path()).mkdir(u"_Settings"_s));
    QFile settings(run.workingFolder.filePath(u"_Settings/Settings.txt"_s));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("Language = English\nWarningTime = 7200\n");
    settings.close();
    QCOMPARE(run.ask(Arming(u"1h"_s)).exitCode, ExitStatus::Done);
    Background program(run.lockHolder());
    QTRY_VERIFY_WITH_TIMEOUT(
        run.ask({u"--status"_s})
            .output.contains(u"\nThe warning has come; no desktop notification could show it.\n"_s),
        30000);

    const ProgramRun::Ending cancelled = run.ask({u"--cancel"_s});

    QCOMPARE(cancelled.exitCode, ExitStatus::Done);
    QCOMPARE(cancelled.output, u"Touch was stopped.\n"_s);
    QTRY_VERIFY_WITH_TIMEOUT(!Runs(program.pid()), 30000);
    QVERIFY(!QFileInfo::exists(run.workingFolder.filePath(u"ran.txt"_s)));
    const QString record = AllExports(run);
    QVERIFY2(record.contains(u": Touch will run in "_s), qPrintable(record));
    QVERIFY(record.contains(u": Touch was stopped.\n"_s));
}

// The start says why, as from a running program, and nothing is left waiting.
void TestWindowless::refusedArmingLeavesNoProgram() {
    ProgramRun run;
    WithoutDisplay(run, QString());

    const ProgramRun::Ending refused =
        run.ask({u"--at"_s, u"2020-01-01 00:00:00"_s, u"--action"_s, u"Touch"_s, u"--start"_s});

    QCOMPARE(refused.exitCode, ExitStatus::Refused);
    QCOMPARE(refused.errors,
             u"vantorel: Error. The event date lies in the past. Please revise your input.\n"_s);
    QTRY_VERIFY_WITH_TIMEOUT(!Runs(run.lockHolder()), 30000);
    QCOMPARE(run.ask({u"--status"_s}).exitCode, ExitStatus::NoAnswer);
}

// --after waits for the program, keeping nothing else from happening; once it is killed the
// warning comes, which --cancel answers.
void TestWindowless::waitsForAProgramToEnd() {
    ProgramRun run;
    WithoutDisplay(run, QString());
    QProcess sleeper;
    sleeper.start(u"sleep"_s, {u"600"_s});
    QVERIFY(sleeper.waitForStarted());
    const QString pid = QString::number(sleeper.processId());
    const QString named = u"sleep (PID "_s + pid + u")"_s;

    const ProgramRun::Ending armed =
        run.ask({u"--after"_s, pid, u"--action"_s, u"Touch"_s, u"--start"_s});
    Background program(run.lockHolder());
    QCOMPARE(armed.exitCode, ExitStatus::Done);
    QVERIFY2(armed.output.startsWith(u"Touch will run when "_s + named + u" ends"_s),
             qPrintable(armed.output));
    QCOMPARE(run.ask({u"--status"_s}).output, u"Touch when "_s + named + u" ends\n"_s);
    const ProgramRun::Ending json = run.ask({u"--status"_s, u"--json"_s});
    const QJsonObject object = QJsonDocument::fromJson(json.output.toUtf8()).object();
    QCOMPARE(object.value(u"trigger"_s).toString(), u"program"_s);
    QCOMPARE(object.value(u"pid"_s).toInteger(), sleeper.processId());
    QCOMPARE(object.value(u"name"_s).toString(), u"sleep"_s);
    const ProgramRun::Ending postponed = run.ask({u"--postpone"_s});
    QCOMPARE(postponed.exitCode, ExitStatus::Refused);
    QVERIFY2(postponed.errors.contains(u"nothing to postpone"_s), qPrintable(postponed.errors));

    sleeper.kill();
    QVERIFY(sleeper.waitForFinished());
    QTRY_VERIFY_WITH_TIMEOUT(run.ask({u"--status"_s}).output.startsWith(u"Touch will run in "_s),
                             30000);
    QCOMPARE(run.ask({u"--cancel"_s}).output, u"Touch was stopped.\n"_s);
    QTRY_VERIFY_WITH_TIMEOUT(!Runs(program.pid()), 30000);
    QVERIFY(!QFileInfo::exists(run.workingFolder.filePath(u"ran.txt"_s)));
    const QString record = AllExports(run);
    QVERIFY2(record.contains(u": "_s + named + u" ended at "_s), qPrintable(record));
    QVERIFY2(record.contains(u"Touch now runs in 60 seconds"_s), qPrintable(record));
}

void TestWindowless::afterMatchingNothingIsRefused_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("error");
    QTest::newRow("a process id") << QStringList{u"--after"_s, u"1073741823"_s}
                                  << u"--after: no process has the id 1073741823."_s;
    QTest::newRow("a name") << QStringList{u"--after"_s, u"no-such-program"_s}
                            << u"--after: no program of yours named \"no-such-program\" runs."_s;
    QTest::newRow("without --start")
        << QStringList{u"--after"_s, u"1"_s}
        << u"--after waits for a program only to run an action: give --start too."_s;
}

void TestWindowless::afterMatchingNothingIsRefused() {
    QFETCH(QStringList, arguments);
    QFETCH(QString, error);
    ProgramRun run;
    WithoutDisplay(run, QString());
    if (arguments.size() == 2 && !arguments.contains(u"1"_s)) {
        arguments << u"--action"_s << u"Touch"_s << u"--start"_s;
    }
    const ProgramRun::Ending refused = run.ask(arguments);
    QCOMPARE(refused.exitCode, ExitStatus::BadOption);
    QVERIFY2(refused.errors.contains(error), qPrintable(refused.errors));
}

// A start from the desktop in the folder gets the window of the action armed without one: the
// same action at the same second, and one record.
void TestWindowless::windowedStartTakesTheRunOver() {
    ProgramRun run;
    const QProcessEnvironment withDisplay = run.environment;
    WithoutDisplay(run, QString());
    QCOMPARE(run.ask(Arming(u"1h"_s)).exitCode, ExitStatus::Done);
    Background windowless(run.lockHolder());
    const QString armedAt = ArmedMoment(run.ask({u"--status"_s}).output);
    QVERIFY(!armedAt.isEmpty());

    run.environment = withDisplay;
    QProcess *window = run.start();

    QTRY_VERIFY_WITH_TIMEOUT(run.lockHolder() == window->processId(), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!Runs(windowless.pid()), 30000);
    const ProgramRun::Ending status = run.ask({u"--status"_s});
    QCOMPARE(status.exitCode, ExitStatus::Done);
    QCOMPARE(ArmedMoment(status.output), armedAt);
    QVERIFY(run.exportFiles().isEmpty());
    window->terminate();
    QVERIFY(window->waitForFinished(20000));
    const QStringList exports = run.exportFiles();
    QCOMPARE(exports.size(), 1);
    const QString record = run.exportText(exports.first());
    QCOMPARE(record.count(u": Selected Action: Touch\n"_s), 1);
    QVERIFY2(record.contains(u"Touch, due on "_s), qPrintable(record));
}

void TestWindowless::displayGoingAwayKeepsTheAction_data() {
    QTest::addColumn<QString>("platform");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("goesOn");
    QTest::newRow("X: an action") << u"xcb"_s << u"Touch"_s << true;
    // The session a log-off would end is gone with its display.
    QTest::newRow("X: a log-off") << u"xcb"_s << u"Logoff"_s << false;
    QTest::newRow("Wayland: an action") << u"wayland"_s << u"Touch"_s << true;
}

// The X server or the compositor ends under the window while an action is armed: the action
// still runs at its time, and the record says why no window was there.
void TestWindowless::displayGoingAwayKeepsTheAction() {
    QFETCH(QString, platform);
    QFETCH(QString, action);
    QFETCH(bool, goesOn);
    ProgramRun run;
    QFile commands(run.workingFolder.filePath(u"_Commands/Commands.txt"_s));
    QVERIFY(commands.open(QIODevice::Append));
    commands.write("echo ran > ran.txt # Logoff\n");
    commands.close();
    run.environment.insert(u"QT_QPA_PLATFORM"_s, platform);
    run.environment.remove(u"DISPLAY"_s);
    run.environment.remove(u"WAYLAND_DISPLAY"_s);
    QProcess server;
    EndWithTheTest(server);
    server.setProcessEnvironment(run.environment);
    if (platform == u"xcb"_s) {
        server.start(u"Xvfb"_s, {u"-displayfd"_s, u"1"_s, u"-nolisten"_s, u"tcp"_s, u"-screen"_s,
                                 u"0"_s, u"640x480x24"_s});
        QTRY_VERIFY_WITH_TIMEOUT(server.canReadLine(), 30000);
        run.environment.insert(u"DISPLAY"_s,
                               u":"_s + QString::fromLatin1(server.readLine().trimmed()));
        // X's keyboard library reads a name with strndup() from a buffer without its end, which
        // the sanitizer's strict string checks take for an overflow.
        if (run.environment.contains(u"ASAN_OPTIONS"_s)) {
            run.environment.insert(u"ASAN_OPTIONS"_s, run.environment.value(u"ASAN_OPTIONS"_s) +
                                                          u":strict_string_checks=0"_s);
        }
    } else {
        server.start(u"weston"_s, {u"--backend=headless-backend.so"_s, u"--socket=display"_s,
                                   u"--idle-time=0"_s});
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(run.runtimeFolder.filePath(u"display"_s)),
                                 30000);
        run.environment.insert(u"WAYLAND_DISPLAY"_s, u"display"_s);
    }
    QProcess *window = run.start(Arming(u"6s"_s, action));
    QVERIFY(run.waitUntilListening());
    QCOMPARE(run.ask({u"--status"_s}).exitCode, ExitStatus::Done);

    server.kill();
    QVERIFY(window->waitForFinished(20000));

    if (!goesOn) {
        QVERIFY(!Runs(run.lockHolder()));
        QCOMPARE(run.ask({u"--status"_s}).exitCode, ExitStatus::NoAnswer);
        return;
    }
    QTRY_VERIFY_WITH_TIMEOUT(Runs(run.lockHolder()), 30000);
    Background successor(run.lockHolder());
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(run.workingFolder.filePath(u"ran.txt"_s)), 30000);
    QTRY_VERIFY_WITH_TIMEOUT(!Runs(successor.pid()), 30000);
    const QString record = AllExports(run);
    QVERIFY2(record.contains(u": The display went away; Touch still runs on "_s),
             qPrintable(record));
    QVERIFY2(record.contains(u": Executed Action: echo ran > ran.txt\n"_s), qPrintable(record));
}

VANTOREL_TEST_CLASS(TestWindowless)

#include "tst_Windowless.moc"
