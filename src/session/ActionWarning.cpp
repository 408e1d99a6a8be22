// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/ActionWarning.h"

namespace {
const QString CancelKey = QStringLiteral("cancel");
const QString PostponeKey = QStringLiteral("postpone");
// A click on the notification itself, and its button for the same: not every desktop lets the
// notification be clicked.
const QString DefaultKey = QStringLiteral("default");
const QString ShowKey = QStringLiteral("show");
} // namespace

ActionWarning::ActionWarning(Notifier &notifier, const TextTables &texts, QObject *parent)
    : QObject(parent), m_notifier(notifier), m_texts(texts) {}

// Every second rather than at one moment: a clock that jumps past the warning's moment still
// warns while time is left.
void ActionWarning::check(qint64 secondsLeft, int warningSeconds, const QString &body) {
    // The window's warning stays in sight for long: its time left follows the clock.
    if (!m_windowWarning.isEmpty()) {
        m_windowWarning = body;
        Q_EMIT windowWarningChanged();
        return;
    }
    if (m_given || warningSeconds <= 0 || secondsLeft <= 0 || secondsLeft > warningSeconds) {
        return;
    }
    m_given = true;
    if (notify(body)) {
        return;
    }
    // Without notifications the window carries the warning and its answers, and stays in
    // sight until one of them is given or the action runs.
    m_windowWarning = body;
    Q_EMIT shownInWindow(m_texts.message(Msg::WarningSummary), body);
    Q_EMIT windowWarningChanged();
}

void ActionWarning::retarget() {
    m_given = false;
    withdraw();
}

void ActionWarning::postponed(const QString &line) {
    m_given = false;
    clearWindowWarning();
    if (m_notified) {
        notify(line);
    }
}

void ActionWarning::withdraw() {
    if (m_notified) {
        m_notified = false;
        m_notifier.closeNotification();
    }
    clearWindowWarning();
}

void ActionWarning::resume(bool given, const QString &windowWarning) {
    m_given = given;
    m_windowWarning = windowWarning;
    Q_EMIT windowWarningChanged();
}

void ActionWarning::answer(const QString &key) {
    if (key == CancelKey) {
        Q_EMIT cancelChosen();
    } else if (key == PostponeKey) {
        Q_EMIT postponeChosen();
    } else if (key == DefaultKey || key == ShowKey) {
        Q_EMIT windowWanted();
    }
}

bool ActionWarning::notify(const QString &body) {
    const QList<NotificationAction> buttons{{CancelKey, m_texts.message(Msg::CancelButton)},
                                            {PostponeKey, m_texts.message(Msg::PostponeButton)},
                                            {ShowKey, m_texts.message(Msg::NotificationShow)},
                                            {DefaultKey, m_texts.message(Msg::TrayShow)}};
    m_notified = m_notifier.showNotification(m_texts.message(Msg::WarningSummary), body, buttons,
                                             [this](const QString &key) { answer(key); });
    return m_notified;
}

void ActionWarning::clearWindowWarning() {
    if (!m_windowWarning.isEmpty()) {
        m_windowWarning.clear();
        Q_EMIT windowWarningChanged();
    }
}
