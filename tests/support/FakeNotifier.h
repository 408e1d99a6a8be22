// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Notifier.h"

#include <utility>

// Notifications: shown when the desktop offers them; a test presses a button.
class FakeNotifier : public virtual Notifier {
public:
    struct Notification {
        QString summary;
        QString body;
        QList<NotificationAction> actions;
    };
    bool notificationsAvailable = true;
    QList<Notification> notifications;
    bool notificationOnScreen = false;
    // Empty until a notification is first shown, and calling it before then throws
    // std::bad_function_call; each later notification replaces the callback of the one before.
    std::function<void(const QString &)> pressNotificationButton;

    bool showNotification(const QString &summary, const QString &body,
                          const QList<NotificationAction> &actions,
                          std::function<void(const QString &key)> pressed) override {
        // A refusal records nothing and leaves an earlier notification's flag and callback as they
        // were.
        if (!notificationsAvailable) {
            return false;
        }
        notifications.append({summary, body, actions});
        notificationOnScreen = true;
        pressNotificationButton = std::move(pressed);
        return true;
    }
    // The record and the callback stay, so a test can still press a button after the close.
    void closeNotification() override { notificationOnScreen = false; }
};
