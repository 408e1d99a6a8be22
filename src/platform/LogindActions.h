// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Platform.h"

#include <QDBusConnection>
#include <QString>

// Suspend and Lock through logind: Suspend when its CanSuspend answers "yes", Lock for the
// user's own login session (the one named, or logind's "auto", the caller's session).
class LogindActions final {
public:
    LogindActions(const QDBusConnection &systemBus, const QString &sessionId);

    Platform::SystemActionOffer offerOf(Platform::SystemAction action);
    // Returns why logind refused, empty when it took the action.
    QString take(Platform::SystemAction action);

private:
    QDBusConnection m_bus;
    QString m_sessionId;
};
