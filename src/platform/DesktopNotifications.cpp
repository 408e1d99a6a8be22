// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/DesktopNotifications.h"

#include <QDBusMessage>
#include <QDBusReply>
#include <QStringList>
#include <QVariantMap>

namespace {

// Keeps one notification on the desktop's notification service over D-Bus and passes what the user
// does with it on as Qt signals. The id that Notify returns ties the steps together: show() sends
// it back so that a new notification replaces the current one, and signals with another id are
// dropped. It is 0 while nothing is shown.
const QString Service = QStringLiteral("org.freedesktop.Notifications");
const QString Path = QStringLiteral("/org/freedesktop/Notifications");
const QString Interface = QStringLiteral("org.freedesktop.Notifications");

// The call blocks the window; a service that takes longer counts as none, and the window
// shows the warning instead.
constexpr int NotificationAnswerWaitMs = 1000;

// An unsigned char, so that QtDBus sends the urgency as a byte, the type this hint has; an int
// would go out as a 32-bit number.
constexpr uchar NormalUrgency = 1;
constexpr int NeverExpires = 0;

// Notify takes key and label in turn, so two actions become four strings.
QStringList FlatActions(const QList<NotificationAction> &actions) {
    QStringList flat;
    for (const NotificationAction &action : actions) {
        flat << action.key << action.label;
    }
    return flat;
}

} // namespace

DesktopNotifications::DesktopNotifications(const QDBusConnection &bus, QObject *parent)
    : QObject(parent), m_bus(bus) {
    m_bus.connect(Service, Path, Interface, QStringLiteral("ActionInvoked"), QStringLiteral("us"),
                  this, SLOT(onActionInvoked(uint, QString)));
    m_bus.connect(Service, Path, Interface, QStringLiteral("NotificationClosed"),
                  QStringLiteral("uu"), this, SLOT(onNotificationClosed(uint, uint)));
}

bool DesktopNotifications::show(const QString &summary, const QString &body,
                                const QList<NotificationAction> &actions) {
    // Asked first, so a service that doesn't answer costs one wait, not a second one for Notify.
    const std::optional<bool> markup = bodyTakesMarkup();
    if (!markup) {
        return false;
    }
    QDBusMessage notify =
        QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Notify"));
    const QVariantMap hints{{QStringLiteral("urgency"), QVariant::fromValue(NormalUrgency)}};
    // The order and types of these arguments form the signature of Notify. The body is escaped
    // only for a service that reads markup; another would show the escapes as text.
    notify << QStringLiteral("Vantorel") << m_shownId << QStringLiteral(VANTOREL_APPLICATION_ID)
           << summary << (*markup ? body.toHtmlEscaped() : body) << FlatActions(actions) << hints
           << NeverExpires;
    const QDBusReply<uint> reply = m_bus.call(notify, QDBus::Block, NotificationAnswerWaitMs);
    if (!reply.isValid()) {
        return false;
    }
    m_shownId = reply.value();
    return true;
}

// Only a valid answer is kept; after a failure the result is empty, not false, and the next show()
// asks again.
std::optional<bool> DesktopNotifications::bodyTakesMarkup() {
    if (!m_bodyTakesMarkup) {
        const QDBusReply<QStringList> capabilities =
            m_bus.call(QDBusMessage::createMethodCall(Service, Path, Interface,
                                                      QStringLiteral("GetCapabilities")),
                       QDBus::Block, NotificationAnswerWaitMs);
        if (capabilities.isValid()) {
            m_bodyTakesMarkup = capabilities.value().contains(QStringLiteral("body-markup"));
        }
    }
    return m_bodyTakesMarkup;
}

void DesktopNotifications::close() {
    if (m_shownId == 0) {
        return;
    }
    QDBusMessage closeNotification = QDBusMessage::createMethodCall(
        Service, Path, Interface, QStringLiteral("CloseNotification"));
    closeNotification << m_shownId;
    // Nothing waits for the answer: the service's closing signal for this number is ignored
    // from here on, as closed() is emitted now.
    m_bus.send(closeNotification);
    m_shownId = 0;
    Q_EMIT closed();
}

void DesktopNotifications::onActionInvoked(uint id, const QString &key) {
    if (id != 0 && id == m_shownId) {
        Q_EMIT actionInvoked(key);
    }
}

void DesktopNotifications::onNotificationClosed(uint id, uint /*reason*/) {
    if (id != 0 && id == m_shownId) {
        // Cleared before the signal, so that a slot calling show() starts a new notification whose
        // id isn't wiped afterwards.
        m_shownId = 0;
        Q_EMIT closed();
    }
}
