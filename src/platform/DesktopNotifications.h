// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Platform.h"

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QString>

#include <optional>

// One notification at a time through the desktop's notification service: a new one takes the
// place of the one shown before, and only this notification's buttons and closing are reported.
class DesktopNotifications final : public QObject {
    Q_OBJECT
public:
    // The program passes the session bus.
    explicit DesktopNotifications(const QDBusConnection &bus, QObject *parent = nullptr);

    // Shows the notification until it is closed, in place of the one shown before. The texts
    // are plain: a command's "<" or "&" shows as it is. False when no notification service
    // answers within a moment, so the caller can show it elsewhere.
    bool show(const QString &summary, const QString &body,
              const QList<NotificationAction> &actions);
    // Takes the notification away; closed() follows when one was shown.
    void close();

Q_SIGNALS:
    void actionInvoked(const QString &key);
    // The notification is gone: closed by close(), by the user or by the service.
    void closed();

private Q_SLOTS:
    // QtDBus reaches bus signals only through slots named by their signature.
    void onActionInvoked(uint id, const QString &key);
    void onNotificationClosed(uint id, uint reason);

private:
    // Whether the service reads markup in the body, asked once; nothing while no service answers.
    std::optional<bool> bodyTakesMarkup();

    QDBusConnection m_bus;
    std::optional<bool> m_bodyTakesMarkup;
    // The service's number of the notification on screen; 0 when none is.
    uint m_shownId = 0;
};
