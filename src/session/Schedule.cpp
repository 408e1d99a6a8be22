// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/Session.h"

#include "datetime/NumberText.h"
#include "datetime/TimeText.h"
#include "datetime/ZoneTime.h"
#include "files/ErrorTexts.h"
#include "session/ActionWarning.h"

#include <QDir>

#include <algorithm>

namespace {

// Arms weekly schedules one occurrence at a time and keeps the armed one in the settings file, so
// that it can be armed again at the next start. armOccurrence is the centre: starting, skipping,
// cancelling one time and rearming all lead to it. The trigger it hands to m_armed carries the
// schedule and the planned moment, from which occurrenceAfter finds the next one. stopCountdown
// alone leaves the kept schedule in place; endSchedule forgets it and has to run while the
// countdown still does.
bool IsSchedule(const ActionTrigger &trigger) {
    return trigger.kind == ActionTrigger::Kind::Schedule;
}

} // namespace

QString Session::startSchedule(const WeeklySchedule &schedule) {
    return armSchedule(shownItem(), schedule);
}

// Returns the refusal, or an empty text once the schedule is armed. The refusals come before the
// running countdown is touched, so a failed start leaves it going.
QString Session::armSchedule(const std::optional<QString> &item, const WeeklySchedule &schedule) {
    endOpenEntry();
    AddInfoLine(m_texts.message(Msg::StartPressed));
    if (QString refusal = refuseNoAction(item); !refusal.isEmpty()) {
        return refusal;
    }
    const std::optional<qint64> next =
        NextOccurrence(schedule, MomentOf(m_platform.localTime()), m_platform.timeZone());
    if (!next) {
        const QString refusal = m_texts.message(Msg::NoDayChosen);
        reportOutcome(refusal);
        return refusal;
    }
    // Only a countdown of another kind is stopped here; a running schedule is aimed anew by
    // armOccurrence.
    if (m_armed->countdown().running() && !IsSchedule(m_armed->trigger())) {
        stopCountdown();
    }
    armOccurrence(*item, schedule, *next);
    return {};
}

void Session::armOccurrence(const QString &action, const WeeklySchedule &schedule, qint64 moment) {
    endOpenEntry();
    const QTimeZone zone = m_platform.timeZone();
    const LocalTime shown = LocalTimeAt(moment, zone);
    setFields(FieldTextsOf(shown));
    // Counted to the second from the moment, so that an hour the clocks show twice is armed for
    // its first showing.
    const qint64 distance = moment - MomentOf(m_platform.localTime());
    // The target is counted on clockSeconds, not on the moment itself: with clockSeconds at 5000
    // and the occurrence 3600 seconds ahead, it is 8600.
    m_armed->countdown().aimAt({m_armed->clockSeconds() + distance, shown, zone.id(), false},
                               m_platform.sleptMilliseconds());
    m_armed->warning().retarget();
    // A passed occurrence has a negative distance, which is shown as zero: 20 seconds late gives
    // 0, not -20.
    setValueText(NumberText(std::max<qint64>(distance, 0), 5));
    m_armed->countdown().arm(action, m_settings.values.loopTicks());
    // The moment is stored with the schedule because the fields and the countdown can move later,
    // while the search for the next occurrence starts from the planned one.
    m_armed->begin({ActionTrigger::Kind::Schedule, 0, {}, false, schedule, moment});
    m_armed->recordLine(m_texts.message(Msg::SelectedAction) + action);
    m_armed->recordLine(m_texts.message(Msg::UserInputActionTime) + EventTimeText(fields()));
    // An occurrence that passed is said by the warning that follows.
    if (distance > 0) {
        m_armed->tell(scheduleText(Msg::ScheduleNext, action, schedule)
                          .arg(NowText(QStringLiteral("date"), shown),
                               NowText(QStringLiteral("timewc"), shown)));
    }
    keepSchedule(KeptSchedule{schedule, moment, action});
    // The window shows the schedule that is armed, also one armed from outside.
    if (m_scheduleDays != schedule.days) {
        m_scheduleDays = schedule.days;
        Q_EMIT scheduleDaysChanged();
    }
    changeArmingChoice(ArmingChoice::EveryWeek);
    m_armed->announceChange();
}

// Taking the later of now and the occurrence keeps a skipped one from coming back: with a daily
// 22:00 skipped at 21:00, the search starts at 22:00 and finds tomorrow's.
std::optional<qint64> Session::occurrenceAfter(const ActionTrigger &trigger) {
    if (!IsSchedule(trigger)) {
        return std::nullopt;
    }
    // After the occurrence, even when Postpone or a warning moved the action past the next one.
    return NextOccurrence(trigger.schedule,
                          std::max(MomentOf(m_platform.localTime()), trigger.occurrence),
                          m_platform.timeZone());
}

void Session::cancelThisTime() {
    // A copy, since the trigger is still needed after stopCountdown has ended the countdown it
    // belongs to.
    const ActionTrigger trigger = m_armed->trigger();
    if (!m_armed->countdown().running() || !IsSchedule(trigger)) {
        cancel();
        return;
    }
    const QString action = m_armed->countdown().state().selectedActionName;
    // stopCountdown is used instead of cancel, which would end the whole schedule.
    reportOutcome(stopCountdown());
    if (const std::optional<qint64> next = occurrenceAfter(trigger)) {
        armOccurrence(action, trigger.schedule, *next);
    }
}

QString Session::skipOccurrence() {
    const ActionTrigger trigger = m_armed->trigger();
    if (!m_armed->countdown().running() || !IsSchedule(trigger)) {
        return {};
    }
    const QString action = m_armed->countdown().state().selectedActionName;
    const LocalTime occurrence = LocalTimeAt(trigger.occurrence, m_platform.timeZone());
    // The line names the planned occurrence, not the time Postpone may have moved the action to.
    const QString line = m_texts.message(Msg::OccurrenceSkipped)
                             .arg(action, NowText(QStringLiteral("date"), occurrence),
                                  NowText(QStringLiteral("timewc"), occurrence));
    m_armed->tell(line);
    stopCountdown();
    if (const std::optional<qint64> next = occurrenceAfter(trigger)) {
        armOccurrence(action, trigger.schedule, *next);
    }
    return line;
}

// Returns an empty text when no schedule runs, which lets cancel call it for any countdown.
QString Session::endSchedule() {
    if (!m_armed->countdown().running() || !IsSchedule(m_armed->trigger())) {
        return {};
    }
    const QString line =
        scheduleText(Msg::ScheduleEnded, m_armed->countdown().state().selectedActionName,
                     m_armed->trigger().schedule);
    m_armed->tell(line);
    keepSchedule(std::nullopt);
    return line;
}

// Saves the schedule with its wake choice, or removes both when given none. Nothing is written if
// neither changed.
void Session::keepSchedule(const std::optional<KeptSchedule> &kept) {
    const bool wake = kept && m_armed->wake();
    if (m_settings.values.schedule == kept && m_settings.values.scheduleWake == wake) {
        return;
    }
    m_settings.values.schedule = kept;
    m_settings.values.scheduleWake = wake;
    // A failed write is only told: the values in memory are already changed, and the countdown
    // goes on.
    if (const int error = WriteSettingsFile(m_paths.settingsFile, m_settings.values, false,
                                            m_settings.values.startPosition);
        error != 0) {
        m_armed->tell(FileErrorLine(m_texts, Msg::FileNotWritten, m_paths.settingsFile, error));
    }
}

void Session::armKeptSchedule() {
    // A copy is needed, because armOccurrence saves the schedule again and so can assign to the
    // settings value while it is still in use here.
    const std::optional<KeptSchedule> kept = m_settings.values.schedule;
    if (!kept) {
        return;
    }
    // The commands file may have lost the action; the line stays for the day it has it again.
    if (!m_actions.FindActionCommand(kept->action)) {
        const QString line = m_texts.message(Msg::NoSuchAction).arg(kept->action);
        reportOutcome(line);
        recordLine(line);
        return;
    }
    m_armed->tell(scheduleText(Msg::ScheduleRearmed, kept->action, kept->schedule));
    // The saved wake choice is restored before arming, since armOccurrence saves whatever choice
    // is in force at that time.
    setWakeForAction(m_settings.values.scheduleWake);
    const qint64 now = MomentOf(m_platform.localTime());
    if (kept->occurrence > now) {
        armOccurrence(kept->action, kept->schedule, kept->occurrence);
        return;
    }
    // Passed while no Vantorel ran: within its warning's time it is warned of as any overdue
    // action; later than that, the user has moved on, and it never runs unannounced.
    const int wait = WarningSeconds(m_settings.values.warningTime, true);
    // With a wait of 60 seconds and an occurrence at 22:00:00, a start at 22:00:45 still warns,
    // while one at 22:05:00 reports it as missed.
    if (now - kept->occurrence <= wait) {
        // Armed although it has passed, so that the warning has a countdown to act on.
        armOccurrence(kept->action, kept->schedule, kept->occurrence);
        warnOverdue(Msg::Overdue);
        return;
    }
    const LocalTime missed = LocalTimeAt(kept->occurrence, m_platform.timeZone());
    m_armed->tell(m_texts.message(Msg::OccurrenceMissed)
                      .arg(kept->action, NowText(QStringLiteral("date"), missed),
                           NowText(QStringLiteral("timewc"), missed)));
    // Nothing is armed at this point, so a trigger is made up from the kept values for
    // occurrenceAfter to work on.
    ActionTrigger passed;
    passed.kind = ActionTrigger::Kind::Schedule;
    passed.schedule = kept->schedule;
    passed.occurrence = kept->occurrence;
    if (const std::optional<qint64> next = occurrenceAfter(passed)) {
        armOccurrence(kept->action, kept->schedule, *next);
    }
}

QString Session::scheduleText(Msg entry, const QString &action,
                              const WeeklySchedule &schedule) const {
    // section drops everything before the first space, and the days are written anew in the user's
    // language.
    const QString time = WeeklyScheduleText(schedule).section(u' ', 1);
    return m_texts.message(entry).arg(
        action, WeekDaysText(schedule.days, LanguageOf(m_settings.values.language)), time);
}

void Session::setScheduleDay(int day, bool chosen) {
    // Each day is one bit. With days 5 (bits 0 and 2), choosing day 3 adds 8 and gives 13; taking
    // it away again gives 5. The day must be below the width of unsigned for the shift to be
    // defined.
    const unsigned days = chosen ? m_scheduleDays | 1U << day : m_scheduleDays & ~(1U << day);
    if (days == m_scheduleDays) {
        return;
    }
    // Changes only the choice shown; an armed schedule keeps its own days until it is started
    // anew.
    m_scheduleDays = days;
    Q_EMIT scheduleDaysChanged();
}

bool Session::startsWithDesktop() {
    return m_platform.startsWithDesktop(m_paths.workingFolder);
}

void Session::setStartWithDesktop(bool on) {
    if (const int error = m_platform.setStartWithDesktop(m_paths.workingFolder, on); error != 0) {
        reportOutcome(
            FileErrorLine(m_texts, Msg::FileNotWritten, QStringLiteral("autostart"), error));
    } else {
        reportOutcome(m_texts.message(on ? Msg::StartsWithDesktop : Msg::NoLongerStartsWithDesktop)
                          .arg(QDir::toNativeSeparators(m_paths.workingFolder)));
    }
    // Emitted after a failure too, so that a listener can read the actual state back.
    Q_EMIT startWithDesktopChanged();
}

// Checks the chosen days and the time of day in the fields without arming; the date in the fields
// plays no part.
void Session::validateSchedule() {
    endOpenEntry();
    AddInfoLine(m_texts.message(Msg::ValidatePressed));
    const LocalTime time = ReadFieldValues(fields());
    const qint64 now = MomentOf(m_platform.localTime());
    const std::optional<qint64> next = NextOccurrence(
        {m_scheduleDays, {time.hour, time.minute, time.second}}, now, m_platform.timeZone());
    if (!next) {
        reportOutcome(m_texts.message(Msg::NoDayChosen));
        return;
    }
    AddInfoLine(m_texts.message(Msg::InputOk));
    reportOutcome(DistanceLine(m_texts, SplitDistance(*next - now)));
    // The value display gets the distance in rounded minutes here, where a countdown shows
    // seconds.
    setValueText(NumberText(RoundedMinutes(*next - now), 5));
}

void Session::skipOccurrenceSleptThrough() {
    const ActionTrigger trigger = m_armed->trigger();
    if (!m_armed->countdown().running() || !IsSchedule(trigger)) {
        return;
    }
    const qint64 now = MomentOf(m_platform.localTime());
    // The same limit as in armKeptSchedule: an occurrence no older than its warning time is left
    // to the warning.
    if (now - trigger.occurrence <= WarningSeconds(m_settings.values.warningTime, true)) {
        return;
    }
    const QString action = m_armed->countdown().state().selectedActionName;
    const LocalTime missed = LocalTimeAt(trigger.occurrence, m_platform.timeZone());
    m_armed->tell(m_texts.message(Msg::OccurrenceSleptThrough)
                      .arg(action, NowText(QStringLiteral("date"), missed),
                           NowText(QStringLiteral("timewc"), missed)));
    // Stopping without endSchedule keeps the schedule, so the next occurrence can be armed right
    // after.
    stopCountdown();
    if (const std::optional<qint64> next = occurrenceAfter(trigger)) {
        armOccurrence(action, trigger.schedule, *next);
    }
}
