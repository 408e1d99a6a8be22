// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/Session.h"

#include "datetime/EventDistance.h"
#include "datetime/FieldTexts.h"
#include "datetime/NumberText.h"

#include <QLocale>

#include <algorithm>

// Aims the countdown at a target, measures the time left and stops it, with m_countdown as the
// shared state. EventDistance() pairs the event with a clock reading, and refuseUnreachableEvent()
// must have passed that pair before aimAt() takes it, because aimAt() reads eventSeconds without
// checking that it holds a value. stopCountdown() clears the running state and the display.
QString Session::armedEventText() const {
    return EventTimeText(FieldTextsOf(m_countdown.armedEvent)).trimmed();
}

void Session::aimAt(const MeasuredEvent &event) {
    m_countdown.eventSeconds = *event.eventSeconds;
    m_countdown.clockSeconds = event.clockSeconds;
    m_countdown.armedEvent = ReadFieldValues(m_fields);
    m_countdown.zoneId = m_platform.timeZone().id();
    m_countdown.sleptMs = m_platform.sleptMilliseconds();
    m_countdown.wokeSinceLastStep = false;
    m_countdown.overdue = false;
    // A new target gets its own warning; one given for the old target no longer holds.
    m_countdown.warned = false;
    withdrawWarning();
}

qint64 Session::secondsLeft() {
    // A target already passed counts as zero: with the target at 1000 and the clock at 1003 this
    // gives 0, not -3.
    return std::max<qint64>(0, m_countdown.eventSeconds - ClockSeconds());
}

qint64 Session::ClockSeconds() {
    return m_secondsClock.secondsAt(m_platform.localTime());
}

MeasuredEvent Session::EventDistance() {
    // The clock is read once, so the event and the reading it is measured from belong to the same
    // moment.
    const qint64 clock = ClockSeconds();
    return {EventSeconds(m_fields, m_platform.timeZone(), clock), clock};
}

// Returns the line it has reported, or an empty string when the event may be aimed at. The order
// of the tests matters: distance() is asked only once eventSeconds is known to hold a value. A
// distance of zero is refused too.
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

void Session::stopCountdown() {
    // Remembered before the flag is cleared: the display is reset in either case, but the record
    // gets its line only if a countdown was really running.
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
