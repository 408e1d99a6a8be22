// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ProgramRun.h"
#include "handover/ExitStatus.h"
#include "support/TestMain.h"
#include "texts/TextTables.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QRegularExpression>

#include <csignal>
#include <cstdlib>

// What a later start and a control command are told by the program that runs in their folder,
// against the real program.
class TestLaterStartAnswers : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void laterStartTellsWhatBecameOfIt_data();
    void laterStartTellsWhatBecameOfIt();
    void requestDuringAStartUpBoxIsNeverDoneAfterItsStartGaveUp();
    void controlCommandsActOnTheArmedAction_data();
    void controlCommandsActOnTheArmedAction();
    void statusAsJson();
    void timeOfDayTellsWhichDay();
    void runningCommandIsToldAndStopped();
    void controlCommandsWithoutAProgramCreateNothing_data();
    void controlCommandsWithoutAProgramCreateNothing();
    void startWithoutDisplayHandsOver_data();
    void startWithoutDisplayHandsOver();
};

using namespace Qt::Literals::StringLiterals;

namespace {

const QStringList ArmOneInTwoMinutes{u"--in"_s, u"2m"_s, u"--action"_s, u"One"_s, u"--start"_s};

// What a user has over ssh or in a text console: no display to show a window on.
void WithoutDisplay(ProgramRun &run) {
    run.environment.insert(u"QT_QPA_PLATFORM"_s, u"xcb"_s);
    run.environment.remove(u"DISPLAY"_s);
    run.environment.remove(u"WAYLAND_DISPLAY"_s);
}

// Ends the first program by its closing steps and returns its one export's text.
QString ExportAfterClosing(ProgramRun &run, QProcess &first) {
    first.terminate();
    if (!first.waitForFinished(20000)) {
        return u"the program did not end"_s;
    }
    const QStringList exports = run.exportFiles();
    return exports.size() == 1 ? run.exportText(exports.first()) : u"not one export"_s;
}

} // namespace

void TestLaterStartAnswers::laterStartTellsWhatBecameOfIt_data() {
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("addedCommand"); // after the first program read its file
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<QString>("errors");
    QTest::addColumn<bool>("armed");

    QTest::newRow("done") << ArmOneInTwoMinutes << QByteArray() << ExitStatus::Done << QString()
                          << true;
    QTest::newRow("a past event")
        << QStringList{u"--at"_s, u"2020-01-01 00:00:00"_s, u"--action"_s, u"One"_s, u"--start"_s}
        << QByteArray() << ExitStatus::Refused
        << u"vantorel: Error. The event date lies in the past. Please revise your input.\n"_s
        << false;
    QTest::newRow("an action the running program does not have")
        << QStringList{u"--in"_s, u"2m"_s, u"--action"_s, u"Two"_s, u"--start"_s}
        << QByteArray("echo two # Two\n") << ExitStatus::BadOption
        << u"vantorel: --action: there is no action \"Two\" in %1. Its actions are:\n  Shutdown\n"
           u"  One\n  Touch\n"_s
        << false;
}

// The later start's exit status and error output say what the running program made of its
// request: 0 only when it was done.
void TestLaterStartAnswers::laterStartTellsWhatBecameOfIt() {
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, addedCommand);
    QFETCH(int, exitCode);
    QFETCH(QString, errors);
    QFETCH(bool, armed);
    ProgramRun run;
    QProcess *first = run.start();
    QVERIFY(run.waitUntilListening());
    // Answered once start-up has read the files.
    QCOMPARE(run.ask({u"--status"_s}).exitCode, ExitStatus::NothingArmed);
    if (!addedCommand.isEmpty()) {
        QFile commands(run.workingFolder.filePath(u"_Commands/Commands.txt"_s));
        QVERIFY(commands.open(QIODevice::Append));
        commands.write(addedCommand);
    }

    const ProgramRun::Ending later = run.ask(arguments);

    QCOMPARE(later.exitCode, exitCode);
    QCOMPARE(later.errors,
             errors.contains(u"%1"_s) ? errors.arg(run.workingFolder.path()) : errors);
    QCOMPARE(first->state(), QProcess::Running);
    QCOMPARE(ExportAfterClosing(run, *first).contains(u": Selected Action: "_s), armed);
}

// While a message box of its start-up waits, the running program does no request: the later
// start waits for the answer, fails when none comes in time, and what it asked is not done
// afterwards.
void TestLaterStartAnswers::requestDuringAStartUpBoxIsNeverDoneAfterItsStartGaveUp() {
    ProgramRun run;
    // A commands file that is a folder cannot be read: start-up says so in a box.
    QVERIFY(QFile::remove(run.workingFolder.filePath(u"_Commands/Commands.txt"_s)));
    QVERIFY(QDir(run.workingFolder.path()).mkpath(u"_Commands/Commands.txt"_s));
    QProcess *first = run.start();
    QVERIFY(run.waitUntilListening());

    const ProgramRun::Ending later = run.ask({u"--at"_s, u"2099-01-01 00:00:00"_s, u"--start"_s});

    QCOMPARE(later.exitCode, ExitStatus::NoAnswer);
    QVERIFY2(later.errors.contains(u"did not answer in time"_s), qPrintable(later.errors));
    QVERIFY(!ExportAfterClosing(run, *first).contains(u": Selected Action: "_s));
}

void TestLaterStartAnswers::controlCommandsActOnTheArmedAction_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("language");
    QTest::addColumn<QString>("callerLocale"); // the caller's LC_ALL
    QTest::addColumn<int>("callerLanguage");

    const int english = int(Language::English);
    const int german = int(Language::German);
    QTest::newRow("English") << QByteArray("Language = English\n") << english << u"C.UTF-8"_s
                             << english;
    QTest::newRow("German") << QByteArray("Language = Deutsch\n") << german << u"de_DE.UTF-8"_s
                            << german;
    QTest::newRow("German program, a script in the C locale")
        << QByteArray("Language = Deutsch\n") << german << u"C"_s << english;
    QTest::newRow("English program, a German caller")
        << QByteArray("Language = English\n") << english << u"de_AT.UTF-8"_s << german;
}

// From a terminal without a display: --status tells what is armed in the caller's language,
// --postpone moves it on and --cancel stops it, saying so in the running program's language,
// and all three then find nothing armed.
void TestLaterStartAnswers::controlCommandsActOnTheArmedAction() {
    QFETCH(QByteArray, settings);
    QFETCH(int, language);
    QFETCH(QString, callerLocale);
    QFETCH(int, callerLanguage);
    const auto text = [language](Msg entry) {
        return TextTables::message(entry, Language(language));
    };
    const auto callerText = [callerLanguage](Msg entry) {
        return TextTables::message(entry, Language(callerLanguage));
    };
    ProgramRun run;
    QVERIFY(QDir(run.workingFolder.path()).mkpath(u"_Settings"_s));
    QFile settingsFile(run.workingFolder.filePath(u"_Settings/Settings.txt"_s));
    QVERIFY(settingsFile.open(QIODevice::WriteOnly));
    settingsFile.write(settings);
    settingsFile.close();
    QProcess *first = run.start({u"--in"_s, u"1h"_s, u"--action"_s, u"One"_s, u"--start"_s});
    QVERIFY(run.waitUntilListening());
    WithoutDisplay(run);
    run.environment.insert(u"LC_ALL"_s, callerLocale);

    const ProgramRun::Ending status = run.ask({u"--status"_s});
    QCOMPARE(status.exitCode, ExitStatus::Done);
    const QString armedStart = callerText(Msg::WarningBody).section(u"%4"_s, 0, 0).arg(u"One"_s);
    QVERIFY2(status.output.startsWith(armedStart) && status.output.count(u'\n') == 1,
             qPrintable(status.output));

    const ProgramRun::Ending postponed = run.ask({u"--postpone"_s});
    QCOMPARE(postponed.exitCode, ExitStatus::Done);
    const QString postponedStart = text(Msg::Postponed).section(u"%1"_s, 0, 0) + u"One"_s;
    QVERIFY2(postponed.output.startsWith(postponedStart), qPrintable(postponed.output));

    const ProgramRun::Ending cancelled = run.ask({u"--cancel"_s});
    QCOMPARE(cancelled.exitCode, ExitStatus::Done);
    QCOMPARE(cancelled.output, u"One"_s + text(Msg::WasStopped) + u'\n');

    for (const QString &option : {u"--status"_s, u"--cancel"_s, u"--postpone"_s}) {
        const ProgramRun::Ending nothing = run.ask({option});
        QCOMPARE(nothing.exitCode, ExitStatus::NothingArmed);
        QCOMPARE(nothing.output, callerText(Msg::NothingArmed) + u'\n');
    }
    QCOMPARE(first->state(), QProcess::Running);
    const QString record = ExportAfterClosing(run, *first);
    QVERIFY(record.contains(postponedStart));
    QVERIFY(record.contains(u"One"_s + text(Msg::WasStopped)));
}

// --at with a time of day alone: the later start prints which day the running program chose.
void TestLaterStartAnswers::timeOfDayTellsWhichDay() {
    ProgramRun run;
    QProcess *first = run.start();
    QVERIFY(run.waitUntilListening());

    // Midnight has always passed today.
    const ProgramRun::Ending later =
        run.ask({u"--at"_s, u"00:00"_s, u"--action"_s, u"One"_s, u"--start"_s});

    QCOMPARE(later.exitCode, ExitStatus::Done);
    const QString tomorrow = QDate::currentDate().addDays(1).toString(Qt::ISODate);
    QCOMPARE(
        later.output,
        u"00:00:00 has passed today: the event is tomorrow, %1, at 00:00:00.\n"_s.arg(tomorrow));
    QVERIFY(ExportAfterClosing(run, *first).contains(u"User Input Action Time: "_s + tomorrow));
}

// --status --json: one JSON object a script reads, with the exit status of --status.
void TestLaterStartAnswers::statusAsJson() {
    ProgramRun run;
    QProcess *first = run.start({u"--in"_s, u"1h"_s, u"--action"_s, u"One"_s, u"--start"_s});
    QVERIFY(run.waitUntilListening());
    WithoutDisplay(run);

    const ProgramRun::Ending armed = run.ask({u"--status"_s, u"--json"_s});
    QCOMPARE(armed.exitCode, ExitStatus::Done);
    QCOMPARE(armed.output.count(u'\n'), 1);
    QJsonParseError error{};
    const QJsonObject object = QJsonDocument::fromJson(armed.output.toUtf8(), &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(object.keys(),
             (QStringList{u"action"_s, u"due"_s, u"folder"_s, u"seconds_left"_s, u"state"_s,
                          u"trigger"_s, u"wake"_s, u"warning_unnotified"_s}));
    QCOMPARE(object.value(u"state"_s).toString(), u"armed"_s);
    QVERIFY(object.value(u"wake"_s).isNull());
    QCOMPARE(object.value(u"trigger"_s).toString(), u"time"_s);
    QCOMPARE(object.value(u"warning_unnotified"_s).toBool(true), false);
    QCOMPARE(object.value(u"action"_s).toString(), u"One"_s);
    QCOMPARE(object.value(u"folder"_s).toString(),
             QDir::toNativeSeparators(QDir(run.workingFolder.path()).absolutePath()));
    const qint64 secondsLeft = object.value(u"seconds_left"_s).toInteger();
    QVERIFY2(secondsLeft > 3500 && secondsLeft <= 3600, qPrintable(armed.output));
    const QString dueText = object.value(u"due"_s).toString();
    QVERIFY2(QRegularExpression(u"^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d[+-]\\d\\d:\\d\\d$"_s)
                 .match(dueText)
                 .hasMatch(),
             qPrintable(dueText));
    const QDateTime due = QDateTime::fromString(dueText, Qt::ISODate);
    const qint64 untilDue = QDateTime::currentDateTime().secsTo(due);
    QVERIFY2(std::abs(untilDue - secondsLeft) <= 2, qPrintable(armed.output));

    QCOMPARE(run.ask({u"--cancel"_s}).exitCode, ExitStatus::Done);
    const ProgramRun::Ending none = run.ask({u"--status"_s, u"--json"_s});
    QCOMPARE(none.exitCode, ExitStatus::NothingArmed);
    const QJsonObject noneObject = QJsonDocument::fromJson(none.output.toUtf8()).object();
    QCOMPARE(noneObject.value(u"state"_s).toString(), u"none"_s);
    QVERIFY(noneObject.value(u"action"_s).isNull());
    QVERIFY(noneObject.value(u"due"_s).isNull());
    QVERIFY(noneObject.value(u"seconds_left"_s).isNull());
    QCOMPARE(first->state(), QProcess::Running);
}

// While the action's command runs, --status says so and --cancel stops it with everything it
// started, and the record says it was stopped.
void TestLaterStartAnswers::runningCommandIsToldAndStopped() {
    ProgramRun run;
    QFile commands(run.workingFolder.filePath(u"_Commands/Commands.txt"_s));
    QVERIFY(commands.open(QIODevice::Append));
    commands.write("sleep 300 & echo $! > child.pid; wait # Render\n");
    commands.close();
    QVERIFY(QDir(run.workingFolder.path()).mkpath(u"_Settings"_s));
    QFile settings(run.workingFolder.filePath(u"_Settings/Settings.txt"_s));
    QVERIFY(settings.open(QIODevice::WriteOnly));
    settings.write("Language = English\nWarningTime = 0\n");
    settings.close();
    QProcess *first = run.start({u"--in"_s, u"1s"_s, u"--action"_s, u"Render"_s, u"--start"_s});
    QVERIFY(run.waitUntilListening());
    WithoutDisplay(run);
    const QString pidFile = run.workingFolder.filePath(u"child.pid"_s);
    QTRY_VERIFY_WITH_TIMEOUT(ReadWholeFile(pidFile).endsWith('\n'), 20000);
    const pid_t child = pid_t(ReadWholeFile(pidFile).trimmed().toLongLong());
    QVERIFY(child > 0 && ::kill(child, 0) == 0);

    const ProgramRun::Ending status = run.ask({u"--status"_s});
    QCOMPARE(status.exitCode, ExitStatus::Done);
    QVERIFY2(status.output.startsWith(u"Render is running (started on "_s),
             qPrintable(status.output));
    const ProgramRun::Ending json = run.ask({u"--status"_s, u"--json"_s});
    QCOMPARE(QJsonDocument::fromJson(json.output.toUtf8()).object().value(u"state"_s).toString(),
             u"running"_s);

    const ProgramRun::Ending cancelled = run.ask({u"--cancel"_s});
    QCOMPARE(cancelled.exitCode, ExitStatus::Done);
    QVERIFY2(cancelled.output.startsWith(u"The running command was stopped: sleep 300"_s),
             qPrintable(cancelled.output));
    // The command's own child went with it; once reaped, nothing of that number is left.
    QTRY_VERIFY_WITH_TIMEOUT(::kill(child, 0) != 0, 20000);
    QTRY_COMPARE_WITH_TIMEOUT(run.ask({u"--status"_s}).exitCode, ExitStatus::NothingArmed, 20000);
    first->terminate();
    QVERIFY(first->waitForFinished(20000));
    // The action's own export comes first; the one written at closing holds the whole record.
    const QString record = run.exportText(run.exportFiles().constLast());
    QVERIFY2(record.contains(u"The running command was stopped: sleep 300"_s), qPrintable(record));
    QVERIFY2(record.contains(u"The executed command was ended by a signal."_s), qPrintable(record));
}

void TestLaterStartAnswers::controlCommandsWithoutAProgramCreateNothing_data() {
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("place");

    for (const QString &option : {u"--status"_s, u"--cancel"_s, u"--postpone"_s}) {
        for (const QString &place :
             {u"a missing folder"_s, u"a folder of files"_s, u"a folder whose program crashed"_s}) {
            QTest::addRow("%s in %s", qPrintable(option), qPrintable(place)) << option << place;
        }
    }
}

void TestLaterStartAnswers::controlCommandsWithoutAProgramCreateNothing() {
    QFETCH(QString, option);
    QFETCH(QString, place);
    ProgramRun run;
    const QString folder = run.workingFolder.filePath(u"work"_s);
    if (place != u"a missing folder") {
        ProgramRun::WriteHarmlessCommands(folder);
    }
    if (place == u"a folder whose program crashed") {
        QProcess *crashed = run.start({u"--folder"_s, folder});
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(folder + u"/_Settings/.vantorel.lock"_s), 20000);
        QVERIFY(run.waitUntilListening());
        crashed->kill();
        QVERIFY(crashed->waitForFinished(20000));
    }
    const QStringList before = FolderContent(run.workingFolder.path());
    const QStringList runtimeBefore = FolderContent(run.runtimeFolder.path());
    WithoutDisplay(run);

    const ProgramRun::Ending ending = run.ask({option, u"--folder"_s, folder});

    QCOMPARE(ending.exitCode, ExitStatus::NoAnswer);
    QCOMPARE(ending.errors, u"vantorel: no Vantorel runs in %1.\n"_s.arg(folder));
    QCOMPARE(ending.output, QString());
    QCOMPARE(FolderContent(run.workingFolder.path()), before);
    QCOMPARE(FolderContent(run.runtimeFolder.path()), runtimeBefore);
}

void TestLaterStartAnswers::startWithoutDisplayHandsOver_data() {
    QTest::addColumn<bool>("running");
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");

    QTest::newRow("a program runs: it takes the options")
        << true << ArmOneInTwoMinutes << ExitStatus::Done;
    QTest::newRow("none runs, and nothing is armed: nothing is started or created")
        << false << QStringList{u"--action"_s, u"One"_s} << ExitStatus::NoAnswer;
    QTest::newRow("none runs, and a start without a time: nothing is started or created")
        << false << QStringList{u"--action"_s, u"One"_s, u"--start"_s} << ExitStatus::NoAnswer;
}

// Over ssh or in a text console a start has no display for a window: the program that runs in
// the folder still takes its options, and without one a start that arms nothing says why it
// cannot run.
void TestLaterStartAnswers::startWithoutDisplayHandsOver() {
    QFETCH(bool, running);
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    ProgramRun run;
    QProcess *first = running ? run.start() : nullptr;
    if (first) {
        QVERIFY(run.waitUntilListening());
    }
    const QStringList before = FolderContent(run.workingFolder.path());
    WithoutDisplay(run);

    const ProgramRun::Ending later = run.ask(arguments);

    QCOMPARE(later.exitCode, exitCode);
    if (!first) {
        QVERIFY2(later.errors.contains(u"there is no display to show the window on"_s),
                 qPrintable(later.errors));
        QCOMPARE(FolderContent(run.workingFolder.path()), before);
        return;
    }
    QCOMPARE(later.errors, QString());
    QVERIFY(ExportAfterClosing(run, *first).contains(u": Selected Action: One\n"_s));
}

VANTOREL_TEST_CLASS(TestLaterStartAnswers)

#include "tst_LaterStartAnswers.moc"
