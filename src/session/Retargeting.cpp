// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/Session.h"

#include "datetime/NumberText.h"
#include "datetime/ZoneTime.h"
#include "session/ActionWarning.h"

QString Session::armedEventText() const {
    return EventTimeText(FieldTextsOf(m_countdown.state().armedEvent)).trimmed();
}

qint64 Session::secondsLeft() {
    return m_countdown.secondsLeft(ClockSeconds());
}

void Session::ShowRemainingValue() {
    setValueText(NumberText(m_countdown.state().remainingSeconds, 5));
}

QString Session::cancel() {
    if (!m_countdown.running()) {
        return {};
    }
    const QString line = stopCountdown();
    reportOutcome(line);
    return line;
}

QString Session::postpone() {
    if (!m_countdown.running()) {
        return {};
    }
    const QTimeZone zone = m_platform.timeZone();
    const QList<qint64> moments = MomentsShowing(m_countdown.state().armedEvent, zone);
    if (moments.isEmpty()) {
        return {};
    }
    const LocalTime later = LocalTimeAt(moments.first() + PostponeSeconds, zone);
    m_countdown.postpone(later);
    setFields(FieldTextsOf(later));
    const QString line = armedText(Msg::Postponed);
    reportOutcome(line);
    m_record.appendLine(nowText(), line);
    m_warning->postponed(line);
    keepAwakeUntilTheAction();
    Q_EMIT countdownChanged();
    return line;
}

QString Session::stopCountdown() {
    const bool wasRunning = m_countdown.stop();
    endCountdownEffects();
    setValueText(QStringLiteral("00000"));
    QString line;
    if (wasRunning) {
        line = m_countdown.state().selectedActionName + m_texts.message(Msg::WasStopped);
        m_record.appendLine(nowText(), line);
    }
    Q_EMIT countdownChanged();
    return line;
}

// Every tick, since the zone can change under a computer that travels or whose user sets it: the
// date and time the user entered mean that time where the computer is, as a calendar timer does.
void Session::followZoneChange() {
    const QTimeZone zone = m_platform.timeZone();
    const std::optional<QByteArray> leftZone = m_countdown.followZone(zone.id());
    if (!leftZone) {
        return;
    }
    const qint64 now = MomentOf(m_platform.localTime());
    const QString changed = m_texts.message(Msg::ZoneChanged)
                                .arg(ZoneName(QTimeZone(*leftZone), now), ZoneName(zone, now));
    reportOutcome(changed);
    m_record.appendLine(nowText(), changed);
    // A duration, and an overdue action's warning, count seconds, which no zone changes; only the
    // time of day is shown anew.
    if (m_countdown.countsElapsed()) {
        m_countdown.showAs(timeAfter(secondsLeft()));
        setFields(FieldTextsOf(m_countdown.state().armedEvent));
        Q_EMIT countdownChanged();
        return;
    }
    setFields(FieldTextsOf(m_countdown.state().armedEvent));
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
    m_countdown.setRemaining(event.distance());
    ShowRemainingValue();
    const QString moved = armedText(Msg::Moved);
    reportOutcome(moved);
    m_record.appendLine(nowText(), moved);
    keepAwakeUntilTheAction();
    Q_EMIT countdownChanged();
}

void Session::followClockSetting() {
    if (!m_countdown.countsElapsed()) {
        return;
    }
    // A look at the clock finds out, before the warning and the step count with the time.
    ClockSeconds();
    if (m_countdown.takeClockSetting() == 0) {
        return;
    }
    m_countdown.showAs(timeAfter(secondsLeft()));
    setFields(FieldTextsOf(m_countdown.state().armedEvent));
    const QString line = armedText(Msg::ClockSet, m_texts.secondsCount(secondsLeft()));
    reportOutcome(line);
    m_record.appendLine(nowText(), line);
    Q_EMIT countdownChanged();
}
