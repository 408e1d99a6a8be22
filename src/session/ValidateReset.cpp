// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/Session.h"

#include "datetime/EventDistance.h"
#include "datetime/NumberText.h"

void Session::validate() {
    endOpenEntry();
    AddInfoLine(m_texts.message(Msg::ValidatePressed));
    const MeasuredEvent event = EventDistance();
    // A running countdown only ever takes a target ahead: one now or past would run the
    // action at its next step.
    if (!refuseUnreachableEvent(event).isEmpty()) {
        return;
    }
    const qint64 target = m_countdown.eventSeconds;
    aimAt(event);
    AddInfoLine(m_texts.message(Msg::InputOk));
    reportOutcome(DistanceLine(m_texts, SplitDistance(event.distance())));
    setValueText(NumberText(RoundedMinutes(event.distance()), 5));
    if (m_countdown.running) {
        // The armed action now runs at another time: the list and the record say which.
        if (m_countdown.eventSeconds != target) {
            const QString line = armedText(Msg::Moved);
            reportOutcome(line);
            m_record.appendLine(nowText(), line);
        }
        keepAwakeUntilTheAction();
    }
    Q_EMIT countdownChanged();
}

void Session::reset() {
    AddInfoLine(m_texts.message(Msg::ResetPressed));
    // The fields show the clock; what a rejected entry falls back to stays as it was.
    setFields(FieldTextsOf(m_platform.localTime()));
    // A countdown that Reset stops is said to be stopped, as by Cancel; with none, nothing is.
    if (m_countdown.running) {
        cancel();
    } else {
        stopCountdown();
    }
}
