// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/Session.h"

#include "datetime/FieldTexts.h"
#include "datetime/ZoneTime.h"

// Every tick, since the zone can change under a computer that travels or whose user sets it: the
// date and time the user entered mean that time where the computer is, as a calendar timer does.
void Session::followZoneChange() {
    const QTimeZone zone = m_platform.timeZone();
    if (zone.id() == m_countdown.zoneId) {
        return;
    }
    const QTimeZone left(m_countdown.zoneId);
    m_countdown.zoneId = zone.id();
    const qint64 now = MomentOf(m_platform.localTime());
    const QString changed =
        m_texts.message(Msg::ZoneChanged).arg(ZoneName(left, now), ZoneName(zone, now));
    reportOutcome(changed);
    m_record.appendLine(nowText(), changed);
    // An overdue action counts its warning's seconds, which no zone changes; only its time of day
    // is shown anew.
    if (m_countdown.overdue) {
        m_countdown.armedEvent = timeAfter(secondsLeft());
        setFields(FieldTextsOf(m_countdown.armedEvent));
        Q_EMIT countdownChanged();
        return;
    }
    setFields(FieldTextsOf(m_countdown.armedEvent));
    const MeasuredEvent event = EventDistance();
    if (!event.eventSeconds) {
        m_record.appendLine(nowText(), refuseUnreachableEvent(event));
        cancel();
        return;
    }
    if (event.distance() <= 0) {
        m_countdown.eventSeconds = *event.eventSeconds;
        warnOverdue(Msg::OverdueAfterZoneChange);
        return;
    }
    aimAt(event);
    m_countdown.remainingSeconds = event.distance();
    ShowRemainingValue();
    const QString moved = armedText(Msg::Moved);
    reportOutcome(moved);
    m_record.appendLine(nowText(), moved);
    keepAwakeUntilTheAction();
    Q_EMIT countdownChanged();
}
