// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

#include <functional>

// A button of a notification: the key comes back when it is pressed, the label is shown.
struct NotificationAction {
    QString key;
    QString label;
};

// The desktop's notifications.
class Notifier {
public:
    virtual ~Notifier() = default;

    // A desktop notification with buttons, in place of the one shown before; a press on one
    // of them comes back with its key. False when the desktop has no notifications to offer.
    virtual bool showNotification(const QString &summary, const QString &body,
                                  const QList<NotificationAction> &actions,
                                  std::function<void(const QString &key)> pressed) = 0;
    virtual void closeNotification() = 0;
};
