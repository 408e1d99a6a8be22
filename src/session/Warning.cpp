// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/Session.h"

#include "datetime/FieldTexts.h"
#include "datetime/ZoneTime.h"

namespace {
const QString CancelKey = QStringLiteral("cancel");
const QString PostponeKey = QStringLiteral("postpone");
// A click on the notification itself.
const QString DefaultKey = QStringLiteral("default");
} // namespace

// Checked every second: a clock that jumps past the warning's moment still warns while time
// is left, and the action never waits for the warning.
void Session::warnIfDue() {
    // The window's warning stays in sight for long: its time left follows the clock.
    if (!m_windowWarning.isEmpty()) {
        m_windowWarning = armedText(Msg::WarningBody, m_texts.secondsCount(secondsLeft()));
        Q_EMIT windowWarningChanged();
        return;
    }
    const int warningTime = WarningSeconds(m_settings.values.warningTime, m_countdown.overdue);
    if (m_countdown.warned || warningTime <= 0) {
        return;
    }
    const qint64 left = secondsLeft();
    if (left <= 0 || left > warningTime) {
        return;
    }
    m_countdown.warned = true;
    const QString body = armedText(Msg::WarningBody, m_texts.secondsCount(left));
    const QString summary = m_texts.message(Msg::WarningSummary);
    if (showWarningNotification(body)) {
        return;
    }
    // Without notifications the window carries the warning and its answers, and stays in
    // sight until one of them is given or the action runs.
    reportOutcome(body);
    m_windowWarning = body;
    Q_EMIT windowWarningChanged();
    Q_EMIT warningWithoutNotification(summary, body);
}

bool Session::showWarningNotification(const QString &body) {
    const QList<NotificationAction> buttons{{CancelKey, m_texts.message(Msg::CancelButton)},
                                            {PostponeKey, m_texts.message(Msg::PostponeButton)},
                                            {DefaultKey, m_texts.message(Msg::TrayShow)}};
    m_countdown.warningNotified =
        m_platform.showNotification(m_texts.message(Msg::WarningSummary), body, buttons,
                                    [this](const QString &key) { onWarningButton(key); });
    return m_countdown.warningNotified;
}

void Session::onWarningButton(const QString &key) {
    if (key == CancelKey) {
        cancel();
    } else if (key == PostponeKey) {
        postpone();
    } else if (key == DefaultKey) {
        Q_EMIT windowWanted();
    }
}

QString Session::cancel() {
    if (!m_countdown.running) {
        return {};
    }
    stopCountdown();
    const QString line = m_countdown.selectedActionName + m_texts.message(Msg::WasStopped);
    reportOutcome(line);
    return line;
}

QString Session::postpone() {
    if (!m_countdown.running) {
        return {};
    }
    const QTimeZone zone = m_platform.timeZone();
    const QList<qint64> moments = MomentsShowing(m_countdown.armedEvent, zone);
    if (moments.isEmpty()) {
        return {};
    }
    const LocalTime later = LocalTimeAt(moments.first() + PostponeSeconds, zone);
    m_countdown.eventSeconds += PostponeSeconds;
    m_countdown.armedEvent = later;
    m_countdown.warned = false;
    setFields(FieldTextsOf(later));
    const QString line = armedText(Msg::Postponed);
    reportOutcome(line);
    m_record.appendLine(nowText(), line);
    clearWindowWarning();
    // A warning on the screen must not go on showing the old time.
    if (m_countdown.warningNotified) {
        showWarningNotification(line);
    }
    keepAwakeUntilTheAction();
    Q_EMIT countdownChanged();
    return line;
}

void Session::clearWindowWarning() {
    if (!m_windowWarning.isEmpty()) {
        m_windowWarning.clear();
        Q_EMIT windowWarningChanged();
    }
}

void Session::withdrawWarning() {
    if (m_countdown.warningNotified) {
        m_countdown.warningNotified = false;
        m_platform.closeNotification();
    }
    clearWindowWarning();
}
