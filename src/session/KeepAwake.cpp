// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "session/Session.h"

#include <QtGlobal>

void Session::keepAwakeUntilTheAction() {
    if (!m_settings.values.keepAwake) {
        return;
    }
    if (QString failure; !m_platform.keepAwake(armedText(Msg::KeepAwakeReason), failure)) {
        qWarning("vantorel: the computer cannot be kept awake: %s", qUtf8Printable(failure));
        // Told once per countdown: Postpone and Validate ask again, and would repeat it.
        if (!m_countdown.keepAwakeFailureTold) {
            m_countdown.keepAwakeFailureTold = true;
            reportOutcome(m_texts.message(Msg::KeepAwakeFailed));
        }
    }
}

// The countdown ended, by its action, Cancel, Reset or closing: the machine may sleep again,
// and a warning still in sight has nothing left to cancel or postpone.
void Session::endCountdownEffects() {
    m_platform.letSleep();
    withdrawWarning();
}
