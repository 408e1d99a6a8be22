// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/Session.h"

#include "datetime/Calendar.h"
#include "datetime/NumberText.h"
#include "datetime/TimeText.h"
#include "session/ActionWarning.h"
#include "session/FieldInput.h"

#include <QLocale>

#include <array>

namespace {

// The separator and the directory item keep the language the list was filled in.
bool IsInLanguageRows(const QString &text, Msg entry) {
    return text == TextTables::message(entry, Language::English) ||
           text == TextTables::message(entry, Language::German);
}

} // namespace

void Session::setActionText(const QString &text) {
    m_actionText = text;
}

std::optional<QString> Session::shownItem() const {
    return m_actionItems.contains(m_actionText) ? std::optional<QString>(m_actionText)
                                                : std::nullopt;
}

void Session::chooseAction(const QString &itemText) {
    if (IsInLanguageRows(itemText, Msg::DirectoryItem)) {
        // A file browser that does not come up goes unreported.
        m_platform.openWithDesktop(m_paths.workingFolder, this, [](bool) {});
    }
}

void Session::setHideWhenActive(bool hide) {
    m_settings.values.hideWhenActive = hide;
    AddInfoLine(m_texts.message(hide ? Msg::CheckmarkSet : Msg::CheckmarkNotSet));
    Q_EMIT hideWhenActiveChanged();
}

void Session::setWakeForAction(bool wake) {
    if (wake == m_armed->wake()) {
        return;
    }
    m_armed->setWake(wake);
    // The schedule armed wakes the computer for its later occurrences, too, after a restart.
    if (m_armed->countdown().running() &&
        m_armed->trigger().kind == ActionTrigger::Kind::Schedule) {
        keepSchedule(m_settings.values.schedule);
    }
    Q_EMIT wakeForActionChanged();
}

void Session::setArmingChoice(ArmingChoice choice) {
    if (choice == m_armingChoice) {
        return;
    }
    endOpenEntry();
    changeArmingChoice(choice);
    constexpr std::array<Msg, 3> Chosen{Msg::ChoseAtTime, Msg::ChoseProgramEnd,
                                        Msg::ChoseEveryWeek};
    AddInfoLine(m_texts.message(Chosen[std::size_t(choice)]));
}

void Session::changeArmingChoice(ArmingChoice choice) {
    if (choice == m_armingChoice) {
        return;
    }
    // The schedule's fields are a time of day, never a duration.
    if (choice == ArmingChoice::EveryWeek && fromNow()) {
        setFromNow(false);
    }
    m_armingChoice = choice;
    Q_EMIT armingChoiceChanged();
}

QString Session::start() {
    switch (m_armingChoice) {
    case ArmingChoice::ProgramEnd:
        return startAfterChosenProgram();
    case ArmingChoice::EveryWeek: {
        endOpenEntry();
        const LocalTime time = ReadFieldValues(fields());
        return startSchedule({m_scheduleDays, {time.hour, time.minute, time.second}});
    }
    case ArmingChoice::AtTime:
        break;
    }
    return arm(shownItem());
}

QString Session::arm(const std::optional<QString> &item, std::optional<qint64> delaySeconds) {
    endOpenEntry();
    // A duration from now in the fields is armed as --in arms one.
    if (!delaySeconds && fromNow()) {
        delaySeconds = DurationSecondsOf(fields());
    }
    AddInfoLine(m_texts.message(Msg::StartPressed));
    // A refused Start leaves a running countdown exactly as it was.
    MeasuredEvent event = EventDistance();
    if (delaySeconds && event.eventSeconds) {
        event.eventSeconds = event.clockSeconds + *delaySeconds;
    }
    if (QString refusal = refuseUnreachableEvent(event); !refusal.isEmpty()) {
        return refusal;
    }
    if (QString refusal = refuseNoAction(item); !refusal.isEmpty()) {
        return refusal;
    }

    const qint64 distance = event.distance();
    endSchedule();
    changeArmingChoice(ArmingChoice::AtTime);
    aimAt(event, delaySeconds.has_value());
    setValueText(NumberText(distance, 5));
    tickNow();
    m_armed->countdown().arm(*item, m_settings.values.loopTicks());
    reportOutcome(m_texts.message(Msg::SelectedUserAction) + *item + QStringLiteral(" in ") +
                  NumberText(distance, 0) + m_texts.message(Msg::Seconds) + QStringLiteral(" = ") +
                  TwoDecimalText(double(distance) / 60.0) + m_texts.message(Msg::Minutes) +
                  QStringLiteral(" = ") + TwoDecimalText(double(distance) / 3600.0) +
                  m_texts.message(Msg::Hours));
    m_platform.pause(200);

    const QString time = nowText();
    m_record.appendLine(time, m_texts.message(Msg::SelectedAction) + *item);
    m_record.appendLine(
        time, m_texts.message(Msg::UserInputActionTime) +
                  EventTimeText(fromNow() ? FieldTextsOf(m_armed->countdown().state().armedEvent)
                                          : fields()));
    m_armed->begin({});
    m_armed->announceChange();
    return {};
}

QString Session::refuseNoAction(const std::optional<QString> &item) {
    if (!item) {
        const QString refusal = m_texts.message(Msg::NotAnActionBefore).trimmed();
        reportOutcome(refusal);
        return refusal;
    }
    if (IsInLanguageRows(*item, Msg::SeparatorItem) ||
        IsInLanguageRows(*item, Msg::DirectoryItem)) {
        const QString refusal = m_texts.message(Msg::NotAnActionBefore) + *item +
                                m_texts.message(Msg::NotAnActionAfter);
        if (m_armed->countdown().refuseStart()) {
            showMessageBox(refusal, Platform::BoxIcon::None);
        }
        return refusal;
    }
    return {};
}

QString Session::armAfterProgram(const std::optional<QString> &item, WatchedProgram program) {
    endOpenEntry();
    AddInfoLine(m_texts.message(Msg::StartPressed));
    if (QString refusal = refuseNoAction(item); !refusal.isEmpty()) {
        return refusal;
    }
    const QString asked = program.byName() ? program.name : program.processText();
    if (!m_armed->watchProgram(program)) {
        const QString refusal = m_texts.message(Msg::ProgramNotFound).arg(asked);
        reportOutcome(refusal);
        return refusal;
    }
    endSchedule();
    // The window shows the program waited for, also one armed from outside.
    if (m_chosenProgram != program) {
        chooseProgram(program);
    }
    changeArmingChoice(ArmingChoice::ProgramEnd);
    // No time is counted down until the program ends; the fields keep what they show.
    const LocalTime now = m_platform.localTime();
    m_armed->countdown().aimAt({m_armed->clockSeconds(), now, m_platform.timeZone().id(), true},
                               m_platform.sleptMilliseconds());
    m_armed->warning().retarget();
    setValueText(QStringLiteral("00000"));
    tickNow();
    m_armed->countdown().arm(*item, m_settings.values.loopTicks());
    m_armed->begin({ActionTrigger::Kind::ProgramEnd, program.pid, program.name, false, {}, 0});
    const QString line = m_texts.message(Msg::ProgramArmed).arg(*item, m_armed->programText());
    reportOutcome(line);
    m_platform.pause(200);
    m_armed->recordLine(m_texts.message(Msg::SelectedAction) + *item);
    m_armed->recordLine(line);
    m_armed->announceChange();
    return {};
}

void Session::validate() {
    if (m_armingChoice == ArmingChoice::EveryWeek) {
        validateSchedule();
        return;
    }
    // An action already waiting for its program is measured as before.
    if (m_armingChoice == ArmingChoice::ProgramEnd && !m_armed->waitingForProgram()) {
        validateChosenProgram();
        return;
    }
    endOpenEntry();
    AddInfoLine(m_texts.message(Msg::ValidatePressed));
    const MeasuredEvent event = EventDistance();
    // A running countdown only ever takes a target ahead: one now or past would run the
    // action at its next step.
    if (!refuseUnreachableEvent(event).isEmpty()) {
        return;
    }
    const qint64 target = m_armed->countdown().state().eventSeconds;
    // A duration from now stays a duration, whatever the clock is set to. An action that waits
    // for a program keeps waiting.
    if (m_armed->waitingForProgram()) {
        AddInfoLine(m_texts.message(Msg::InputOk));
        reportOutcome(DistanceLine(m_texts, SplitDistance(event.distance())));
        return;
    }
    aimAt(event, fromNow());
    AddInfoLine(m_texts.message(Msg::InputOk));
    reportOutcome(DistanceLine(m_texts, SplitDistance(event.distance())));
    setValueText(NumberText(RoundedMinutes(event.distance()), 5));
    if (m_armed->countdown().running()) {
        // The armed action now runs at another time: the list and the record say which.
        if (m_armed->countdown().state().eventSeconds != target) {
            const QString line = armedText(Msg::Moved);
            m_armed->tell(line);
        }
        m_armed->keepAwakeUntilTheAction();
    }
    m_armed->announceChange();
}

void Session::reset() {
    AddInfoLine(m_texts.message(Msg::ResetPressed));
    // One click must not drop an armed action unseen, as Escape and closing must not.
    if (m_armed->countdown().running() && !askAboutTheArmedAction(Msg::ResetWhileArmed)) {
        return;
    }
    // The fields show the clock, or from now no time at all; what a rejected entry falls back to
    // stays as it was.
    if (fromNow()) {
        m_fieldInput->show(DurationTextsOf(0));
    } else {
        setFields(FieldTextsOf(m_platform.localTime()));
    }
    // A countdown that Reset stops is said to be stopped, as by Cancel; with none, nothing is.
    if (m_armed->countdown().running()) {
        cancel();
    } else {
        stopCountdown();
    }
}

MeasuredEvent Session::EventDistance() {
    const qint64 clock = m_armed->clockSeconds();
    if (fromNow()) {
        return {clock + DurationSecondsOf(fields()), clock};
    }
    return {EventSeconds(fields(), m_platform.timeZone(), clock), clock};
}

void Session::aimAt(const MeasuredEvent &event, bool duration) {
    const LocalTime shown = fromNow() ? timeAfter(event.distance()) : ReadFieldValues(fields());
    m_armed->countdown().aimAt({*event.eventSeconds, shown, m_platform.timeZone().id(), duration},
                               m_platform.sleptMilliseconds());
    m_armed->warning().retarget();
}

QString Session::refuseUnreachableEvent(const MeasuredEvent &event) {
    QString line;
    if (fromNow()) {
        if (event.distance() <= 0) {
            line = m_texts.message(Msg::DurationIsZero);
        }
    } else if (const LocalTime time = ReadFieldValues(fields());
               // The fields take day 31 in every month; such a day would arm for a day of the
               // next month.
               time.day > DaysInMonth(time.year, time.month)) {
        const QLocale locale(LanguageOf(m_settings.values.language) == Language::English
                                 ? QLocale::English
                                 : QLocale::German);
        line = m_texts.message(Msg::DayNotInMonth)
                   .arg(EventTimeText(fields()).section(u' ', 0, 0),
                        locale.standaloneMonthName(time.month) + u' ' + QString::number(time.year),
                        QString::number(DaysInMonth(time.year, time.month)));
    } else if (!event.eventSeconds) {
        line = m_texts.message(Msg::EventTimeSkipped);
    } else if (event.distance() <= 0) {
        line = m_texts.message(Msg::EventInPast);
    }
    if (!line.isEmpty()) {
        reportOutcome(line);
    }
    return line;
}
