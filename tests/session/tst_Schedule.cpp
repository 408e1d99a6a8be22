// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "datetime/WeeklySchedule.h"
#include "session/StatusReport.h"
#include "support/SessionHarness.h"
#include "support/TestMain.h"

#include <QObject>
#include <QTest>

#include <algorithm>

// Checks how a weekly schedule is armed, run, stopped, kept in the settings and handed on, with a
// session on a fake platform whose clock the tests move. Apart from the refusal of a schedule
// without days, each test gets its harness from HarnessAt and calls start() itself, because the
// zone, the clock and a settings file have to be in place before that. The requests mostly come
// from EveryRequest; results are read from the platform's commands, the info lines, the date
// fields and the Schedule line on disk. Slots ending in _data supply rows, and the test of the
// same name runs once for each with a new harness.
class TestSchedule : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void eachOccurrenceRunsAndArmsTheNext_data();
    void eachOccurrenceRunsAndArmsTheNext();
    void stoppingEndsTheScheduleOrThisTimeOnly_data();
    void stoppingEndsTheScheduleOrThisTimeOnly();
    void anotherActionEndsTheSchedule();
    void aScheduleWithoutDaysIsRefused();
    void aRestartArmsItAgain_data();
    void aRestartArmsItAgain();
    void statusNamesTheScheduleAndItsOccurrence();
    void aHandOverKeepsTheSchedule();
    void validateTellsTheDistanceToTheNextOccurrence();
    void anOccurrenceSleptThroughIsWarnedOrSkipped_data();
    void anOccurrenceSleptThroughIsWarnedOrSkipped();
    void theWakeIsKeptWithTheSchedule_data();
    void theWakeIsKeptWithTheSchedule();
};

using namespace Qt::Literals::StringLiterals;

namespace {

// A fixed zone makes the expected UTC times independent of the computer running the tests. Berlin
// is one hour ahead of UTC in winter, so 18:00 in January is kept as 17:00Z, and two hours in
// summer, so 02:30 on 2027-03-29 is kept as 00:30Z.
const QTimeZone Berlin("Europe/Berlin");

// The schedule is given as text, such as "Mon-Fri 18:00", and parsed by WeeklyScheduleOf. The
// request also asks for the start, so applying it arms the next occurrence.
StartRequest EveryRequest(const QString &schedule, const QString &action = u"Shutdown"_s) {
    StartRequest request;
    request.actionName = action;
    request.start = true;
    request.schedule = WeeklyScheduleOf(schedule);
    return request;
}

// The harness with the clock at the time in Berlin, not started yet.
std::unique_ptr<SessionHarness> HarnessAt(const LocalTime &clock) {
    auto harness = std::make_unique<SessionHarness>(SessionHarness::NotStarted{});
    // The zone is set along with the clock, as the clock's fields only name a moment together with
    // a zone.
    harness->platform.zone = Berlin;
    harness->platform.now = clock;
    return harness;
}

// Reads the file from disk, so the tests see what a later start would find and not what the
// session holds in memory.
QString SettingsText(const SessionHarness &harness) {
    return WrittenText(ReadWholeFile(harness.path(u"_Settings/Settings.txt"_s)));
}

// Returns the first matching line, or an empty string when no schedule is kept. The prefix
// includes the space and the equals sign, so a ScheduleWake line doesn't match.
QString ScheduleLineOf(const QString &settings) {
    for (const QString &line : settings.split(u'\n')) {
        if (line.startsWith(u"Schedule = "_s)) {
            return line;
        }
    }
    return {};
}

} // namespace

void TestSchedule::eachOccurrenceRunsAndArmsTheNext_data() {
    QTest::addColumn<LocalTime>("clock"); // in Berlin
    QTest::addColumn<QString>("schedule");
    // The fields are year, month, day, hour, minute and second, as the window shows them for the
    // armed occurrence.
    QTest::addColumn<QStringList>("firstFields");
    QTest::addColumn<int>("runsAfter"); // seconds
    QTest::addColumn<QStringList>("nextFields");
    // The line of the settings once the first occurrence has run: it already names the next one,
    // in UTC.
    QTest::addColumn<QString>("kept");

    // 2027-01-04 is a Monday.
    QTest::newRow("weekdays: the next day")
        << LocalTime{2027, 1, 4, 17, 58, 0} << u"Mon-Fri 18:00"_s
        << QStringList{"2027", "01", "04", "18", "00", "00"} << 120
        << QStringList{"2027", "01", "05", "18", "00", "00"}
        << u"Schedule = Mon-Fri 18:00:00 2027-01-05T17:00:00Z Shutdown"_s;
    // 2027-01-08 is a Friday. Saturday and Sunday aren't in the schedule, so the next occurrence
    // is three days later, on the 11th.
    QTest::newRow("weekdays on a Friday: Monday")
        << LocalTime{2027, 1, 8, 17, 58, 0} << u"Mon-Fri 18:00"_s
        << QStringList{"2027", "01", "08", "18", "00", "00"} << 120
        << QStringList{"2027", "01", "11", "18", "00", "00"}
        << u"Schedule = Mon-Fri 18:00:00 2027-01-11T17:00:00Z Shutdown"_s;
    // Berlin's clocks go from 02:00 to 03:00 that night: 02:30 comes at 03:00.
    QTest::newRow("a time the clocks skip: after the gap")
        << LocalTime{2027, 3, 28, 1, 58, 0} << u"daily 02:30"_s
        << QStringList{"2027", "03", "28", "03", "00", "00"} << 120
        << QStringList{"2027", "03", "29", "02", "30", "00"}
        << u"Schedule = daily 02:30:00 2027-03-29T00:30:00Z Shutdown"_s;
    // And from 03:00 back to 02:00: 02:30 comes once, at its first showing.
    QTest::newRow("a time shown twice: once")
        << LocalTime{2027, 10, 31, 2, 28, 0, 7200} << u"daily 02:30"_s
        << QStringList{"2027", "10", "31", "02", "30", "00"} << 120
        << QStringList{"2027", "11", "01", "02", "30", "00"}
        << u"Schedule = daily 02:30:00 2027-11-01T01:30:00Z Shutdown"_s;
}

// Each occurrence is an ordinary armed action with its warning; the next is armed at once and
// kept in the settings before the command runs, which may end the computer's session.
void TestSchedule::eachOccurrenceRunsAndArmsTheNext() {
    QFETCH(LocalTime, clock);
    QFETCH(QString, schedule);
    QFETCH(QStringList, firstFields);
    QFETCH(int, runsAfter);
    QFETCH(QStringList, nextFields);
    QFETCH(QString, kept);
    const auto harness = HarnessAt(clock);
    harness->start();
    QString settingsWhenRun;
    // Keeps the settings as they are while the command runs, to be compared below with what is
    // expected of the next occurrence.
    harness->platform.whileCommandRuns = [&](const QString &) {
        settingsWhenRun = SettingsText(*harness);
    };

    QCOMPARE(harness->session->applyRequest(EveryRequest(schedule)).kind,
             RequestOutcome::Kind::Done);
    QVERIFY(harness->session->countdown().running);
    QCOMPARE(harness->fields(), firstFields);
    // The six fields fill the placeholders in order, for example "2027-01-04 at 18:00:00". Only
    // the end of the line is compared, as its beginning names the action and the schedule.
    QVERIFY(harness->lastInfoLine().endsWith(u": the next time is on %1-%2-%3 at %4:%5:%6."_s.arg(
        firstFields[0], firstFields[1], firstFields[2], firstFields[3], firstFields[4],
        firstFields[5])));
    // With 120 seconds to go this stops at 118: the warning has been shown, but the command must
    // not have run. The next three seconds end one second past the occurrence, so the following
    // one must be armed by then.
    harness->runSeconds(runsAfter - 2);
    QVERIFY(harness->platform.commands.isEmpty());
    QVERIFY(!harness->platform.notifications.isEmpty());
    harness->runSeconds(3);

    QCOMPARE(harness->platform.commands, QStringList{ShutdownCommandLine});
    // The line read during the command must already name the next occurrence. If it were written
    // only afterwards, a shutdown could leave the past one in the settings.
    QCOMPARE(ScheduleLineOf(settingsWhenRun), kept);
    QVERIFY(harness->session->countdown().running);
    QCOMPARE(harness->fields(), nextFields);
    const QString next = u": the next time is on %1-%2-%3 at %4:%5:%6."_s.arg(
        nextFields[0], nextFields[1], nextFields[2], nextFields[3], nextFields[4], nextFields[5]);
    // Running the action adds lines of its own, so the announcement of the next time is looked for
    // among all of them instead of at the end.
    QVERIFY(std::any_of(harness->infoLines.begin(), harness->infoLines.end(),
                        [&next](const QString &line) { return line.endsWith(next); }));
    QCOMPARE(ScheduleLineOf(SettingsText(*harness)), kept);
}

void TestSchedule::stoppingEndsTheScheduleOrThisTimeOnly_data() {
    QTest::addColumn<QString>("how");
    // Whether the schedule survives: if so, the next occurrence is armed; if not, nothing is.
    QTest::addColumn<bool>("goesOn");
    QTest::addColumn<QString>("line");

    QTest::newRow("the warning's Cancel: this time only")
        << u"warning"_s << true << u"Shutdown was stopped."_s;
    QTest::newRow("--skip: this time only")
        << u"skip"_s << true
        << u"Shutdown on 2027-01-04 at 18:00:00 is skipped; the schedule goes on."_s;
    QTest::newRow("--cancel: the schedule ends")
        << u"cancel"_s << false << u"The schedule Shutdown Mon-Fri at 18:00:00 has ended."_s;
    // Reset ends the schedule as the cancel command does, with the same line, but asks first.
    QTest::newRow("Reset: the schedule ends, once agreed")
        << u"reset"_s << false << u"The schedule Shutdown Mon-Fri at 18:00:00 has ended."_s;
}

void TestSchedule::stoppingEndsTheScheduleOrThisTimeOnly() {
    QFETCH(QString, how);
    QFETCH(bool, goesOn);
    QFETCH(QString, line);
    const auto harness = HarnessAt({2027, 1, 4, 17, 58, 0});
    harness->start();
    harness->session->applyRequest(EveryRequest(u"Mon-Fri 18:00"_s));
    // 70 seconds after 17:58:00 is 17:59:10, inside the warning that begins at 17:59:00. The first
    // row needs this, since the notification must be there for its button to be pressed.
    harness->runSeconds(70);

    if (how == u"warning") {
        // The button of the warning stops this occurrence only, while the Cancel command further
        // down ends the whole schedule.
        harness->platform.pressNotificationButton(u"cancel"_s);
    } else if (how == u"skip") {
        QCOMPARE(harness->session->control(ControlCommand::Skip).text, line);
    } else if (how == u"cancel") {
        QCOMPARE(harness->session->control(ControlCommand::Cancel).kind,
                 RequestOutcome::Kind::Done);
    } else {
        harness->platform.answerYes = true;
        harness->session->reset();
    }

    QVERIFY(harness->infoLines.contains(line));
    QVERIFY(harness->session->record().text().contains(line));
    // This goes on to 18:01:10, past the stopped occurrence, so a command that was still pending
    // would have run.
    harness->runSeconds(120);
    QVERIFY(harness->platform.commands.isEmpty());
    QCOMPARE(harness->session->countdown().running, goesOn);
    if (goesOn) {
        // Monday's occurrence is given up and Tuesday's takes its place, in the fields, in the
        // announcement and in the settings.
        QCOMPARE(harness->fields(), (QStringList{"2027", "01", "05", "18", "00", "00"}));
        QVERIFY(harness->infoLines.contains(
            u"Shutdown Mon-Fri at 18:00:00: the next time is on 2027-01-05 at 18:00:00."_s));
        QCOMPARE(ScheduleLineOf(SettingsText(*harness)),
                 u"Schedule = Mon-Fri 18:00:00 2027-01-05T17:00:00Z Shutdown"_s);
    } else {
        // The line must be gone from the settings, or the next start would arm the ended schedule
        // again. With nothing armed, Skip has nothing to act on and says so.
        QCOMPARE(ScheduleLineOf(SettingsText(*harness)), QString());
        QCOMPARE(harness->session->control(ControlCommand::Skip).kind,
                 RequestOutcome::Kind::NothingArmed);
    }
}

// One action is armed at a time: arming another for a time ends the schedule, and says so.
void TestSchedule::anotherActionEndsTheSchedule() {
    const auto harness = HarnessAt({2027, 1, 4, 12, 0, 0});
    harness->start();
    harness->session->applyRequest(EveryRequest(u"daily 18:00"_s));
    // The request has switched the choice to the weekly schedule. It has to go back to a clock
    // time before the action in 600 seconds can be armed as a single one.
    QCOMPARE(harness->session->armingChoice(), ArmingChoice::EveryWeek);
    harness->session->setArmingChoice(ArmingChoice::AtTime);
    harness->armInSeconds(600);

    QVERIFY(harness->infoLines.contains(u"The schedule Shutdown daily at 18:00:00 has ended."_s));
    QVERIFY(harness->session->countdown().running);
    QCOMPARE(harness->session->armedAction().trigger().kind, ActionTrigger::Kind::ClockTime);
    QCOMPARE(ScheduleLineOf(SettingsText(*harness)), QString());
    // Skip is refused here, unlike after an ended schedule, where the answer is NothingArmed: an
    // action is armed, but it has no later occurrence to go on to.
    const RequestOutcome skip = harness->session->control(ControlCommand::Skip);
    QCOMPARE(skip.kind, RequestOutcome::Kind::Refused);
    QCOMPARE(skip.text, u"There is no schedule to skip a time of: Shutdown runs once."_s);
}

void TestSchedule::aScheduleWithoutDaysIsRefused() {
    SessionHarness harness;
    // The first value is the set of days, one bit for each. With 0 there is no day on which
    // 18:00:00 could ever come, so an error text is returned and nothing is armed.
    QCOMPARE(harness.session->startSchedule(WeeklySchedule{0, {18, 0, 0}}),
             u"Error. Please choose at least one day of the week."_s);
    QVERIFY(!harness.session->countdown().running);
}

void TestSchedule::aRestartArmsItAgain_data() {
    QTest::addColumn<LocalTime>("clock"); // in Berlin, at the restart
    // The info lines expected one directly after the other, beginning with the one that says the
    // schedule is armed again.
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<int>("runsAfter"); // seconds after the start
    QTest::addColumn<QString>("kept");

    // The settings keep the occurrence of Monday 2027-01-04 18:00 in Berlin.
    const QString rearmed = u"The schedule kept in the settings is armed again: Shutdown Mon-Fri "
                            u"at 18:00:00."_s;
    // An hour before the occurrence nothing has been missed, so it is armed as kept. It runs after
    // 3600 seconds, and the settings then name Tuesday's.
    QTest::newRow("before it") << LocalTime{2027, 1, 4, 17, 0, 0}
                               << QStringList{rearmed, u"Shutdown Mon-Fri at 18:00:00: the next "
                                                       u"time is on 2027-01-04 at 18:00:00."_s}
                               << QStringList{"2027", "01", "04", "18", "00", "00"} << 3600
                               << u"Schedule = Mon-Fri 18:00:00 2027-01-05T17:00:00Z Shutdown"_s;
    // The start comes 30 seconds late, less than the 60 of the warning, so the occurrence still
    // counts. It gets a full new warning from the start: 18:00:30 and 60 seconds make 18:01:30.
    QTest::newRow("missed by a little: the overdue warning")
        << LocalTime{2027, 1, 4, 18, 0, 30}
        << QStringList{rearmed,
                       u"The time of Shutdown, on 2027-01-04 at 18:00:00, passed while Vantorel "
                       u"could not act: it was stopped, or the clock jumped. So that nothing "
                       u"happens unannounced, Shutdown now runs in 60 seconds, unless you cancel "
                       u"or postpone it."_s}
        << QStringList{"2027", "01", "04", "18", "01", "30"} << 60
        << u"Schedule = Mon-Fri 18:00:00 2027-01-05T17:00:00Z Shutdown"_s;
    // The computer was off at 18:00 and is switched on the next morning.
    QTest::newRow("missed by far: skipped, the next armed")
        << LocalTime{2027, 1, 5, 8, 0, 0}
        << QStringList{rearmed,
                       u"The time of Shutdown, on 2027-01-04 at 18:00:00, passed while Vantorel "
                       u"was not running, longer ago than its warning would take. So that nothing "
                       u"happens unannounced, it is skipped."_s,
                       u"Shutdown Mon-Fri at 18:00:00: the next time is on 2027-01-05 at "
                       u"18:00:00."_s}
        << QStringList{"2027", "01", "05", "18", "00", "00"} << 10 * 3600
        << u"Schedule = Mon-Fri 18:00:00 2027-01-06T17:00:00Z Shutdown"_s;
}

// Whenever Vantorel starts in the folder, the schedule of its settings is armed again, and an
// occurrence that passed meanwhile never runs unannounced.
void TestSchedule::aRestartArmsItAgain() {
    QFETCH(LocalTime, clock);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, fields);
    QFETCH(int, runsAfter);
    QFETCH(QString, kept);
    const auto harness = HarnessAt(clock);
    // The file has to be written before start(), which reads it. The kept moment 17:00Z is 18:00
    // in Berlin, and the 60 seconds of the warning time decide between a small and a large delay.
    harness->writeFile(u"_Settings/Settings.txt"_s,
                       "Language = English\nWarningTime = 60\n"
                       "Schedule = Mon-Fri 18:00:00 2027-01-04T17:00:00Z Shutdown\n");
    harness->start();

    // The start may write other lines before these, so the first expected line is searched for.
    // From there on the comparison takes in order and neighbourhood too.
    const qsizetype first = harness->infoLines.indexOf(lines.constFirst());
    QVERIFY2(first >= 0, qPrintable(harness->infoLines.join(u'\n')));
    QCOMPARE(harness->infoLines.mid(first, lines.size()), lines);
    for (const QString &line : lines) {
        QVERIFY(harness->session->record().text().contains(line));
    }
    QVERIFY(harness->session->countdown().running);
    QCOMPARE(harness->fields(), fields);
    // The window's own action box shows what the schedule arms.
    QCOMPARE(harness->session->countdown().selectedActionName, u"Shutdown"_s);
    // The last minute is watched, with its warning.
    const int watched = std::min(runsAfter, 70);
    // The quiet stretch is crossed in one jump. For the 36000 seconds of the last row it is 35930
    // long and stops 70 seconds ahead, before the warning begins. For a run after 60 seconds there
    // is no jump at all.
    harness->platform.advanceClock(runsAfter - watched);
    // This stops one second short of the run, where no command is allowed yet. The two seconds
    // below end one second past it.
    harness->runSeconds(watched - 1);
    QVERIFY(harness->platform.commands.isEmpty());
    harness->runSeconds(2);
    QCOMPARE(harness->platform.commands, QStringList{ShutdownCommandLine});
    QCOMPARE(ScheduleLineOf(SettingsText(*harness)), kept);
}

void TestSchedule::statusNamesTheScheduleAndItsOccurrence() {
    const auto harness = HarnessAt({2027, 1, 4, 17, 0, 0});
    harness->start();
    // From Monday 2027-01-04 the next occurrence is Saturday the 9th at 09:30. Postponing moves it
    // by ten minutes.
    harness->session->applyRequest(EveryRequest(u"Sat,Sun 09:30"_s));
    harness->session->postpone();

    const StatusReport report = harness->session->status();
    QVERIFY(report.schedule);
    QCOMPARE(report.schedule->text, u"Sat,Sun 09:30:00"_s);
    // The action is due at 09:40 after the postponement, while the occurrence in the JSON below
    // stays at 09:30. The schedule itself isn't moved.
    QCOMPARE(report.due.toString(Qt::ISODate), u"2027-01-09T09:40:00+01:00"_s);
    const QString json = StatusJson(report);
    QVERIFY(json.contains(u"\"trigger\":\"schedule\""_s));
    QVERIFY(json.contains(u"\"schedule\":\"Sat,Sun 09:30:00\""_s));
    QVERIFY(json.contains(u"\"occurrence\":\"2027-01-09T09:30:00+01:00\""_s));
    // Reading the JSON back must give an equal report, so both the due time and the occurrence
    // have to be in it.
    QCOMPARE(StatusFromJson(json), std::optional(report));
    // Only the last line of the sentence tells of the schedule, so the section after the last line
    // break is compared. In German the names of the days change as well.
    QCOMPARE(StatusSentence(report, Language::English).section(u'\n', -1),
             u"Scheduled Sat,Sun at 09:30:00."_s);
    QCOMPARE(StatusSentence(report, Language::German).section(u'\n', -1),
             u"Geplant Sa,So um 09:30:00."_s);
}

// A program of the folder hands the armed occurrence on with its schedule.
void TestSchedule::aHandOverKeepsTheSchedule() {
    const auto first = HarnessAt({2027, 1, 4, 17, 58, 0});
    first->start();
    first->session->applyRequest(EveryRequest(u"Mon-Fri 18:00"_s));
    // The second session has its own folder, so it can know the schedule only from this state.
    // Both clocks show 17:58:00, which leaves the occurrence ahead for the session that takes
    // over.
    const QByteArray handedOver = first->session->handOverState();
    const auto second = HarnessAt({2027, 1, 4, 17, 58, 0});
    second->start();

    QVERIFY(second->session->takeOver(handedOver));
    QCOMPARE(second->session->armedAction().trigger(), first->session->armedAction().trigger());
    QCOMPARE(second->session->armingChoice(), ArmingChoice::EveryWeek);
    // Bit 0 stands for Monday, so 0x1f, with the bits 0 to 4 set, is Monday to Friday.
    QCOMPARE(second->session->scheduleDays(), 0x1fU);
    // 125 seconds after 17:58:00 is 18:00:05. The command has run in the second session, which has
    // also armed Tuesday's occurrence and so goes on with the schedule, not just with the one
    // action.
    second->runSeconds(125);
    QCOMPARE(second->platform.commands, QStringList{ShutdownCommandLine});
    QCOMPARE(second->fields(), (QStringList{"2027", "01", "05", "18", "00", "00"}));
}

void TestSchedule::validateTellsTheDistanceToTheNextOccurrence() {
    const auto harness = HarnessAt({2027, 1, 8, 17, 0, 0}); // a Friday
    harness->start();
    harness->session->setArmingChoice(ArmingChoice::EveryWeek);
    // The days count from 0 for Monday, so 5 and 6 are Saturday and Sunday. With them switched
    // off, the next occurrence after Friday is Monday's.
    for (const int weekend : {5, 6}) {
        harness->session->setScheduleDay(weekend, false);
    }
    // The time entered, 16:00, is an hour before the clock's 17:00 on the same Friday. Without a
    // schedule this would be a moment in the past.
    EnterFields(*harness->session, {"2027", "01", "08", "16", "00", "00"});

    harness->session->validate();

    // Friday's 16:00 has passed: Monday's, 71 hours ahead.
    QCOMPARE(harness->infoLines.mid(harness->infoLines.size() - 2),
             (QStringList{harness->session->texts().message(Msg::InputOk),
                          u"Distance from Event: 0 - 0 - 2;  23 : 0 : 0  Years - Months - Days; "
                          u"Hours : Minutes : Seconds"_s}));
    // The same distance in minutes: 2 days and 23 hours are 71 hours, and 71 times 60 is 4260,
    // shown with five digits.
    QCOMPARE(harness->session->valueText(), u"04260"_s);
    // Validating only tells the distance and must not arm the schedule.
    QVERIFY(!harness->session->countdown().running);
}

void TestSchedule::anOccurrenceSleptThroughIsWarnedOrSkipped_data() {
    QTest::addColumn<int>("sleptPast"); // seconds after the occurrence that the computer wakes
    QTest::addColumn<bool>("skipped");
    // 30 seconds are less than the warning takes, so the occurrence is made up for with a new
    // warning. The 8 hours of the other row are far more, so it is given up.
    QTest::newRow("by a little: the overdue warning") << 30 << false;
    QTest::newRow("by far: skipped, the next armed") << 8 * 3600 << true;
}

// The computer slept at 23:30 and wakes later: the occurrence never runs unannounced.
void TestSchedule::anOccurrenceSleptThroughIsWarnedOrSkipped() {
    QFETCH(int, sleptPast);
    QFETCH(bool, skipped);
    const auto harness = HarnessAt({2027, 1, 4, 23, 0, 0});
    harness->start();
    harness->session->applyRequest(EveryRequest(u"daily 23:30"_s));
    // Five seconds pass awake, up to 23:00:05. From there it is 1795 seconds to 23:30:00, which is
    // why the sleep lasts 1795 seconds plus the delay.
    harness->runSeconds(5);

    // The time slept is counted in milliseconds and grows by as much as the clock moves on. Both
    // have to be set before the wake is reported, so that the session can put the gap down to
    // sleep.
    harness->platform.slept += qint64(1795 + sleptPast) * 1000;
    harness->platform.advanceClock(1795 + sleptPast);
    QVERIFY(harness->platform.woken);
    // The test reports the wake itself by calling the handler that the session has set on the
    // platform; the check above makes sure there is one to call.
    harness->platform.woken();
    harness->runSeconds(2);

    QVERIFY(harness->platform.commands.isEmpty());
    QVERIFY(harness->session->countdown().running);
    const QString line = u"The time of Shutdown, on 2027-01-04 at 23:30:00, passed while the "
                         u"computer slept, longer ago than its warning would take. So that "
                         u"nothing happens unannounced, it is skipped."_s;
    // The line must appear when the occurrence is skipped and must be absent when it is only
    // overdue. The record has to agree with the info lines in both cases.
    QCOMPARE(harness->infoLines.contains(line), skipped);
    QCOMPARE(harness->session->record().text().contains(line), skipped);
    if (skipped) {
        QCOMPARE(harness->fields(), (QStringList{"2027", "01", "05", "23", "30", "00"}));
    } else {
        // Two seconds after the wake the action is overdue and its new warning runs. Another 60
        // seconds take it to its end, and only then may the command run.
        QCOMPARE(harness->session->status().state, StatusReport::State::Overdue);
        harness->runSeconds(60);
        QCOMPARE(harness->platform.commands, QStringList{ShutdownCommandLine});
    }
}

void TestSchedule::theWakeIsKeptWithTheSchedule_data() {
    QTest::addColumn<bool>("wake");
    QTest::addColumn<bool>("undone"); // the choice taken back while the schedule is armed
    QTest::addColumn<QString>("line");

    QTest::newRow("woken for it") << true << false << u"ScheduleWake = True"_s;
    QTest::newRow("not woken") << false << false << u"ScheduleWake = False"_s;
    // The choice in force at the closing counts, not the one the schedule was armed with.
    QTest::newRow("the choice undone meanwhile") << true << true << u"ScheduleWake = False"_s;
}

// A schedule armed to wake the computer wakes it for every occurrence, also after a restart.
void TestSchedule::theWakeIsKeptWithTheSchedule() {
    QFETCH(bool, wake);
    QFETCH(bool, undone);
    QFETCH(QString, line);
    const auto first = HarnessAt({2027, 1, 4, 17, 0, 0});
    first->start();
    StartRequest request = EveryRequest(u"Mon-Fri 18:00"_s);
    request.wake = wake;
    QCOMPARE(first->session->applyRequest(request).kind, RequestOutcome::Kind::Done);
    if (undone) {
        // The choice is taken back after the request has been applied, so the value the request
        // brought must not be the one kept.
        first->session->setWakeForAction(false);
    }
    // The settings are read after the closing steps, as a later start would find them.
    first->session->closingSteps(QPoint());
    const QString settings = SettingsText(*first);
    QVERIFY2(settings.split(u'\n').contains(line), qPrintable(settings));

    const auto second = HarnessAt({2027, 1, 4, 17, 30, 0});
    // Carries the settings of the first session over into the folder of the second before it
    // starts. The text is all that the second one gets, so a wake choice it shows must come from
    // there.
    second->writeFile(u"_Settings/Settings.txt"_s, settings.toUtf8());
    second->start();
    QVERIFY(second->session->countdown().running);
    const bool wakes = wake && !undone;
    QCOMPARE(second->session->wakeForAction(), wakes);
    // The warning comes at 17:59, the alarm a minute before it.
    const qint64 alarm = FakePlatform::Moment({2027, 1, 4, 17, 58, 0}, Berlin);
    // The alarm must be set by the start alone, without a new request. When the computer isn't to
    // be woken, there must be no alarm rather than one at some other time.
    QCOMPARE(second->platform.wakeAlarm, wakes ? std::optional(alarm) : std::nullopt);
    // And for the next occurrence, once this one has run.
    second->platform.advanceClock(30 * 60 - 70);
    // The jump ends at 17:58:50, ten seconds before the warning begins. The 72 seconds after it
    // reach 18:00:02, so the command has run and Tuesday's occurrence is armed.
    second->runSeconds(72);
    QCOMPARE(second->platform.commands, QStringList{ShutdownCommandLine});
    // The alarm is counted in seconds, and Berlin's clocks don't change between these two days, so
    // Tuesday's comes exactly 24 times 3600 seconds later.
    QCOMPARE(second->platform.wakeAlarm, wakes ? std::optional(alarm + 24 * 3600) : std::nullopt);
}

VANTOREL_TEST_CLASS(TestSchedule)

#include "tst_Schedule.moc"
