// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/Session.h"

#include "datetime/NumberText.h"
#include "datetime/WeeklySchedule.h"
#include "datetime/ZoneTime.h"
#include "session/ActionWarning.h"

QString Session::armedEventText() const {
    return m_armed->eventText();
}

qint64 Session::secondsLeft() {
    return m_armed->secondsLeft();
}

void Session::ShowRemainingValue() {
    setValueText(NumberText(m_armed->countdown().state().remainingSeconds, 5));
}

QString Session::cancel() {
    if (!m_armed->countdown().running()) {
        return {};
    }
    const QString ended = endSchedule();
    const QString line = stopCountdown();
    reportOutcome(line);
    return ended.isEmpty() ? line : ended + u'\n' + line;
}

QString Session::postpone() {
    // Before the program ends there is no time yet to move.
    if (!m_armed->countdown().running() || m_armed->waitingForProgram()) {
        return {};
    }
    const QTimeZone zone = m_platform.timeZone();
    const QList<qint64> moments = MomentsShowing(m_armed->countdown().state().armedEvent, zone);
    if (moments.isEmpty()) {
        return {};
    }
    const LocalTime later = LocalTimeAt(moments.first() + PostponeSeconds, zone);
    m_armed->countdown().postpone(later);
    setFields(FieldTextsOf(later));
    const QString line = armedText(Msg::Postponed);
    m_armed->tell(line);
    m_armed->warning().postponed(line);
    m_armed->keepAwakeUntilTheAction();
    m_armed->announceChange();
    return line;
}

QString Session::stopCountdown() {
    const QString line = m_armed->stop();
    setValueText(QStringLiteral("00000"));
    m_armed->announceChange();
    return line;
}

// Every tick, since the zone can change under a computer that travels or whose user sets it: the
// date and time the user entered mean that time where the computer is, as a calendar timer does.
void Session::followZoneChange() {
    const QTimeZone zone = m_platform.timeZone();
    const std::optional<QByteArray> leftZone = m_armed->countdown().followZone(zone.id());
    if (!leftZone) {
        return;
    }
    const qint64 now = MomentOf(m_platform.localTime());
    const QString changed = m_texts.message(Msg::ZoneChanged)
                                .arg(ZoneName(QTimeZone(*leftZone), now), ZoneName(zone, now));
    m_armed->tell(changed);
    // A duration, and an overdue action's warning, count seconds, which no zone changes; only the
    // time of day is shown anew.
    if (m_armed->countdown().countsElapsed()) {
        m_armed->countdown().showAs(timeAfter(secondsLeft()));
        setFields(FieldTextsOf(m_armed->countdown().state().armedEvent));
        m_armed->announceChange();
        return;
    }
    const LocalTime armed = m_armed->countdown().state().armedEvent;
    // A schedule's time that the new zone's clocks skip comes at the first second after the gap,
    // as on the night the clocks go forward; the schedule goes on.
    const std::optional<qint64> scheduled = m_armed->trigger().kind == ActionTrigger::Kind::Schedule
                                                ? ScheduledMoment(armed, zone)
                                                : std::nullopt;
    setFields(FieldTextsOf(scheduled ? LocalTimeAt(*scheduled, zone) : armed));
    const MeasuredEvent event = EventDistance();
    if (!event.eventSeconds) {
        m_record.appendLine(nowText(), refuseUnreachableEvent(event));
        cancel();
        return;
    }
    if (event.distance() <= 0) {
        warnOverdue(Msg::OverdueAfterZoneChange);
        return;
    }
    aimAt(event);
    m_armed->countdown().setRemaining(event.distance());
    ShowRemainingValue();
    const QString moved = armedText(Msg::Moved);
    m_armed->tell(moved);
    m_armed->keepAwakeUntilTheAction();
    m_armed->announceChange();
}

void Session::followClockSetting() {
    if (!m_armed->countdown().countsElapsed()) {
        return;
    }
    // A look at the clock finds out, before the warning and the step count with the time.
    m_armed->clockSeconds();
    if (m_armed->countdown().takeClockSetting() == 0) {
        return;
    }
    m_armed->countdown().showAs(timeAfter(secondsLeft()));
    setFields(FieldTextsOf(m_armed->countdown().state().armedEvent));
    const QString line = armedText(Msg::ClockSet, m_texts.secondsCount(secondsLeft()));
    m_armed->tell(line);
    m_armed->announceChange();
}
