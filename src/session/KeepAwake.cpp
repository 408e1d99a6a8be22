// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/KeepAwake.h"

#include <QtGlobal>

#include <utility>

// Tries to hold the computer awake and logs each failure; the exchanged flag makes only the first
// one since beginCountdown return Failed.
KeepAwake::Outcome KeepAwake::hold(const QString &reason) {
    QString failure;
    if (m_power.keepAwake(reason, failure)) {
        return Outcome::Held;
    }
    qWarning("vantorel: the computer cannot be kept awake: %s", qUtf8Printable(failure));
    return std::exchange(m_failureTold, true) ? Outcome::FailedAgain : Outcome::Failed;
}
