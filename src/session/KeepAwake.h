// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/PowerControl.h"

#include <QString>

// Keeps the computer awake while an action is armed, and says whether a failure is news: the
// list tells it once per countdown, though Postpone and Validate ask again.
class KeepAwake {
public:
    explicit KeepAwake(PowerControl &power) : m_power(power) {}

    enum class Outcome { Held, Failed, FailedAgain };
    // A new countdown begins: its first failure is news again.
    void beginCountdown() { m_failureTold = false; }
    // Holds the computer awake for the reason the system shows.
    Outcome hold(const QString &reason);
    // The countdown ended: the computer may sleep again.
    void release() { m_power.letSleep(); }

private:
    PowerControl &m_power;
    bool m_failureTold = false;
};
