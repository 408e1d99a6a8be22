// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/Session.h"

#include "datetime/EventDistance.h"
#include "datetime/NumberText.h"

#include <QLocale>

qint64 Session::ClockSeconds() {
    return m_secondsClock.secondsAt(m_platform.localTime());
}

MeasuredEvent Session::EventDistance() {
    const qint64 clock = ClockSeconds();
    return {EventSeconds(m_fields, m_platform.timeZone(), clock), clock};
}

QString Session::refuseUnreachableEvent(const MeasuredEvent &event) {
    QString line;
    // The fields take day 31 in every month; such a day would arm for a day of the next month.
    if (const LocalTime time = ReadFieldValues(m_fields);
        time.day > DaysInMonth(time.year, time.month)) {
        const QLocale locale(LanguageOf(m_settings.values.language) == Language::English
                                 ? QLocale::English
                                 : QLocale::German);
        line = m_texts.message(Msg::DayNotInMonth)
                   .arg(EventTimeText(m_fields).section(u' ', 0, 0),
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

void Session::ShowRemainingValue() {
    setValueText(NumberText(m_countdown.remainingSeconds, 5));
}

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

void Session::stopCountdown() {
    const bool wasRunning = m_countdown.running;
    m_countdown.running = false;
    m_countdown.hideCountdown = 0;
    m_countdown.remainingSeconds = 0;
    endCountdownEffects();
    setValueText(QStringLiteral("00000"));
    if (wasRunning) {
        m_record.appendLine(nowText(),
                            m_countdown.selectedActionName + m_texts.message(Msg::WasStopped));
    }
    Q_EMIT countdownChanged();
}
