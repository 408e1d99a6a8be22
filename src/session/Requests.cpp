// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/Session.h"

#include "datetime/TimeText.h"
#include "datetime/ZoneTime.h"
#include "session/ActionWarning.h"
#include "session/CommandRunner.h"
#include "session/UnknownAction.h"

#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>

#include <tuple>

namespace {

// The next time the clock shows the time of day: today while it is still to come, else tomorrow.
LocalTime NextTimeOfDay(const LocalTime &now, const TimeOfDay &time, bool &tomorrow) {
    // The tuples compare hour first, then minute, then second. An equal time counts as passed: at
    // 22:30:00 a request for 22:30:00 means tomorrow, one for 22:30:01 today.
    tomorrow = std::tuple(time.hour, time.minute, time.second) <=
               std::tuple(now.hour, now.minute, now.second);
    // addDays carries over the ends of months and years, so the day after 31 January is 1
    // February.
    const QDate day = QDate(now.year, now.month, now.day).addDays(tomorrow ? 1 : 0);
    return {day.year(), day.month(), day.day(), time.hour, time.minute, time.second};
}

} // namespace

// Applies a request in a fixed order: check the action, fill the fields, select the action, set
// the wake choice, then arm. An unknown action returns before anything is changed. The arming
// methods return an empty text on success, so any other text is the refusal to hand back.
RequestOutcome Session::applyRequest(const StartRequest &request) {
    // The start is told which actions its folder has, as for any bad option; the list says
    // what was asked.
    if (!request.actionName.isEmpty() && !m_actions.FindActionCommand(request.actionName)) {
        reportOutcome(m_texts.message(Msg::NoSuchAction).arg(request.actionName));
        QStringList fileActions = m_actions.names();
        // System actions are taken out, so the answer lists only the names that come from the
        // commands file.
        fileActions.removeIf(
            [this](const QString &name) { return m_systemActions.contains(name); });
        return {RequestOutcome::Kind::UnknownAction,
                UnknownActionText(request.actionName, m_paths.workingFolder, fileActions,
                                  QFileInfo::exists(m_paths.commandsFile))};
    }
    // Stays empty unless a time of day was asked for; it is then also the text of a request that
    // is done.
    QString dayLine;
    // Only one time is used: a time of day goes before a full event time, and that before a delay.
    if (request.timeOfDay) {
        bool tomorrow = false;
        const LocalTime event = NextTimeOfDay(m_platform.localTime(), *request.timeOfDay, tomorrow);
        typeEventTime(event);
        dayLine = m_texts.message(tomorrow ? Msg::EventTomorrow : Msg::EventToday)
                      .arg(NowText(QStringLiteral("date"), event),
                           NowText(QStringLiteral("timewc"), event));
        reportOutcome(dayLine);
    } else if (request.eventTime) {
        typeEventTime(*request.eventTime);
    } else if (request.delaySeconds) {
        typeEventTime(timeAfter(*request.delaySeconds));
    }
    if (!request.actionName.isEmpty()) {
        m_actionText = request.actionName;
        Q_EMIT actionTextChanged();
        // A running countdown keeps the action it was armed with. Without a start the request
        // changes only the selected text, so the user is told that the two differ.
        if (m_armed->countdown().running() && !request.start &&
            request.actionName != m_armed->countdown().state().selectedActionName) {
            reportOutcome(
                m_texts.message(Msg::ActionChangedWhileArmed)
                    .arg(request.actionName, m_armed->countdown().state().selectedActionName));
        }
    }
    if (request.wake) {
        // A request can only switch waking on; one without it leaves the present choice alone.
        // This comes before arming, since arming a schedule also saves the wake choice.
        setWakeForAction(true);
    }
    // A schedule goes before a program to wait for, and either of them before a plain countdown.
    if (request.start && request.schedule) {
        if (QString refusal = armSchedule(shownItem(), *request.schedule); !refusal.isEmpty()) {
            return {RequestOutcome::Kind::Refused, refusal};
        }
    } else if (request.start && request.afterProgram) {
        if (QString refusal = armAfterProgram(shownItem(), *request.afterProgram);
            !refusal.isEmpty()) {
            return {RequestOutcome::Kind::Refused, refusal};
        }
    } else if (request.start) {
        // --in is a duration, also across a change of the clocks.
        const std::optional<qint64> delay =
            request.eventTime || request.timeOfDay ? std::nullopt : request.delaySeconds;
        // The delay is passed on only if it also filled the fields above; with a time of day or an
        // event time, arm gets none.
        if (QString refusal = arm(shownItem(), delay); !refusal.isEmpty()) {
            return {RequestOutcome::Kind::Refused, refusal};
        }
    }
    return {RequestOutcome::Kind::Done, dayLine};
}

// Answers a control command with the text to print. Status gets its report whether or not
// something is armed, while the other commands need a running countdown, except that Cancel can
// also stop the commands of an action that already ran.
RequestOutcome Session::control(ControlCommand command) {
    if (!m_armed->countdown().running()) {
        // The action ran, and its command still does: it can be asked about and stopped.
        if (m_commands->runningAction()) {
            if (command == ControlCommand::Status) {
                return {RequestOutcome::Kind::Done, StatusJson(status())};
            }
            if (command == ControlCommand::Cancel) {
                // An empty line means no command was left to stop, and the answer falls through to
                // NothingArmed.
                if (QString line = stopRunningCommands(); !line.isEmpty()) {
                    return {RequestOutcome::Kind::Done, line};
                }
            }
        }
        return {RequestOutcome::Kind::NothingArmed, command == ControlCommand::Status
                                                        ? StatusJson(status())
                                                        : m_texts.message(Msg::NothingArmed)};
    }
    switch (command) {
    case ControlCommand::Status:
        return {RequestOutcome::Kind::Done, StatusJson(status())};
    case ControlCommand::Cancel:
        return {RequestOutcome::Kind::Done, cancel()};
    case ControlCommand::Postpone:
        // postpone returns an empty text here too, so this case is sorted out first. That leaves
        // the skipped clock time as the one reason for the refusal after the switch.
        if (m_armed->waitingForProgram()) {
            return {
                RequestOutcome::Kind::Refused,
                m_texts.message(Msg::NothingToPostpone)
                    .arg(m_armed->countdown().state().selectedActionName, m_armed->programText())};
        }
        if (QString line = postpone(); !line.isEmpty()) {
            return {RequestOutcome::Kind::Done, line};
        }
        break;
    case ControlCommand::Skip:
        // skipOccurrence returns an empty text when the countdown belongs to no schedule.
        if (QString line = skipOccurrence(); !line.isEmpty()) {
            return {RequestOutcome::Kind::Done, line};
        }
        return {RequestOutcome::Kind::Refused,
                m_texts.message(Msg::NothingToSkip)
                    .arg(m_armed->countdown().state().selectedActionName)};
    }
    // The armed time fell into a gap of a clock change: there is no time ten minutes after it.
    return {RequestOutcome::Kind::Refused, m_texts.message(Msg::EventTimeSkipped)};
}

// Builds the report from the countdown if one runs, else from the command of an action still
// running; with neither, the report keeps its default state.
StatusReport Session::status() {
    StatusReport report;
    report.folder = QDir::toNativeSeparators(m_paths.workingFolder);
    if (m_armed->countdown().running()) {
        // Overdue is asked first, so it wins when a warning has been given as well.
        report.state = m_armed->countdown().overdue() ? StatusReport::State::Overdue
                       : m_armed->warning().given()   ? StatusReport::State::Warning
                                                      : StatusReport::State::Armed;
        report.action = m_armed->countdown().state().selectedActionName;
        report.secondsLeft = secondsLeft();
        // The due time is worked out from the seconds left: at 10:00:00 with 90 seconds to go it
        // is 10:01:30.
        report.due = QDateTime::fromSecsSinceEpoch(
            MomentOf(m_platform.localTime()) + report.secondsLeft, m_platform.timeZone());
        report.warningUnnotified =
            report.state != StatusReport::State::Armed && !windowWarning().isEmpty();
        if (const ActionTrigger &trigger = m_armed->trigger();
            trigger.kind == ActionTrigger::Kind::ProgramEnd) {
            // Nobody chose the moment a program ends: its warning is no overdue one.
            if (report.state == StatusReport::State::Overdue) {
                report.state = StatusReport::State::Warning;
            }
            // value(0) yields a default value for an empty list, where indexing would be invalid.
            report.program =
                StatusReport::Program{m_armed->programPids().value(0), trigger.programName,
                                      m_armed->programText(), trigger.waitsForProgram()};
            // Before the end there is no time to tell.
            if (trigger.waitsForProgram()) {
                // Clears the due time and seconds filled in above for every countdown.
                report.due = {};
                report.secondsLeft = 0;
            }
        } else if (trigger.kind == ActionTrigger::Kind::Schedule) {
            // This is the occurrence the schedule planned; after Postpone it differs from the due
            // time above.
            report.schedule = StatusReport::Schedule{
                WeeklyScheduleText(trigger.schedule),
                QDateTime::fromSecsSinceEpoch(trigger.occurrence, m_platform.timeZone())};
        }
        if (const std::optional<qint64> wake = m_armed->wakeMoment()) {
            report.wake =
                StatusReport::Wake{!m_armed->wakeRefused(),
                                   QDateTime::fromSecsSinceEpoch(*wake, m_platform.timeZone())};
        }
    } else if (const std::optional<CommandRunner::RunningAction> running =
                   m_commands->runningAction()) {
        report.state = StatusReport::State::Running;
        report.action = running->actionName;
        // For a running command the due field holds the moment it started.
        report.due = running->startedAt;
    }
    return report;
}

QString Session::stopRunningCommands() {
    // The list is taken before stopAll, as the line has to name the commands that were running.
    const QStringList running = m_commands->stillRunning();
    if (running.isEmpty()) {
        return {};
    }
    const QString line = m_texts.message(Msg::RunningCommandStopped).arg(running.join(u"; "));
    m_armed->tell(line);
    m_commands->stopAll();
    return line;
}
