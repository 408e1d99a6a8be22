// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/ActionWake.h"

#include <utility>

// Keeps one platform wake alarm in step with the moment asked for and passes the answer on as
// signals.
ActionWake::ActionWake(Platform &platform, QObject *parent)
    : QObject(parent), m_platform(platform) {}

void ActionWake::setFor(qint64 moment) {
    if (m_moment == moment) {
        return;
    }
    m_moment = moment;
    // An answer for the old moment says nothing of the new one: willWake() is false until the next
    // comes.
    m_answer.reset();
    m_platform.setWakeAlarm(moment, this, [this](const Platform::WakeAnswer &answer) {
        m_answer = answer;
        // Only a refusal sets the flag; later ones in the countdown emit just answered().
        if (answer.refusal != Platform::WakeRefusal::None && !std::exchange(m_refusalTold, true)) {
            Q_EMIT refused(answer);
        }
        Q_EMIT answered();
    });
}

void ActionWake::clear() {
    // Clearing again without an alarm set leaves the platform alone.
    if (std::exchange(m_moment, std::nullopt)) {
        m_platform.clearWakeAlarm();
    }
    m_answer.reset();
}
