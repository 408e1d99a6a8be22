// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SleepInhibitor.h"

#include <QDBusMessage>
#include <QDBusReply>

namespace {

// Taking the lock blocks the window; a logind that takes longer counts as none.
constexpr int InhibitorAnswerWaitMs = 1000;

} // namespace

SleepInhibitor::SleepInhibitor(const QDBusConnection &systemBus) : m_bus(systemBus) {}

bool SleepInhibitor::take(const QString &why) {
    QDBusMessage inhibit = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    inhibit << QStringLiteral("sleep:idle") << QStringLiteral("Vantorel") << why
            << QStringLiteral("block");
    const QDBusReply<QDBusUnixFileDescriptor> reply =
        m_bus.call(inhibit, QDBus::Block, InhibitorAnswerWaitMs);
    if (!reply.isValid()) {
        m_failureReason = reply.error().name() + QStringLiteral(": ") + reply.error().message();
        return false;
    }
    // The new lock is in hand before the old one closes, so the machine is never left free
    // to sleep in between.
    m_lock = reply.value();
    m_failureReason.clear();
    return true;
}

void SleepInhibitor::release() {
    m_lock = QDBusUnixFileDescriptor();
}

bool SleepInhibitor::isHeld() const {
    return m_lock.isValid();
}
