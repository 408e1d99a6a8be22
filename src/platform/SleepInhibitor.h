// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QString>

// Keeps the machine from suspending, on its own or when idle, while held: logind honours an
// inhibitor lock for as long as its file descriptor stays open, so the lock ends at the
// latest with this object.
class SleepInhibitor final {
public:
    // The program passes the system bus.
    explicit SleepInhibitor(const QDBusConnection &systemBus);
    Q_DISABLE_COPY_MOVE(SleepInhibitor)

    // Takes a lock that names the reason, in place of the one held. False when logind does not
    // grant it within a moment; failureReason() then says why, and a lock held before stays
    // held, as the machine should stay awake all the same.
    bool take(const QString &why);
    void release();
    bool isHeld() const;
    // The D-Bus error name and message of the last take() that failed; empty after a success.
    QString failureReason() const { return m_failureReason; }

private:
    QDBusConnection m_bus;
    QDBusUnixFileDescriptor m_lock;
    QString m_failureReason;
};
