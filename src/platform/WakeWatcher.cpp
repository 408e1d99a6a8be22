// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/WakeWatcher.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <QDBusConnection>
#endif

namespace {

#ifdef Q_OS_WIN
// Windows broadcasts the resume to every top-level window, the program's among them.
class PowerMessages final : public QAbstractNativeEventFilter {
public:
    explicit PowerMessages(WakeWatcher &watcher) : m_watcher(watcher) {}

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override {
        const MSG *msg = static_cast<const MSG *>(message);
        // Windows sends the automatic resume event at every wake, with or without a user present;
        // the user-resume event that may follow is ignored, so it adds no second woke().
        if (eventType == "windows_generic_MSG" && msg->message == WM_POWERBROADCAST &&
            msg->wParam == PBT_APMRESUMEAUTOMATIC) {
            Q_EMIT m_watcher.woke();
        }
        // False passes the message on, so Qt and the window still handle it.
        return false;
    }

private:
    // The watcher owns this filter, so the reference outlives it.
    WakeWatcher &m_watcher;
};
#endif

} // namespace

WakeWatcher::WakeWatcher(QObject *parent) : QObject(parent) {
#ifdef Q_OS_WIN
    m_powerMessages = std::make_unique<PowerMessages>(*this);
    // Needs an existing application object, which does not take ownership of the filter.
    QCoreApplication::instance()->installNativeEventFilter(m_powerMessages.get());
#else
    // D-Bus signals reach only slots named as text.
    QDBusConnection::systemBus().connect(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
        SLOT(prepareForSleep(bool)));
#endif
}

WakeWatcher::~WakeWatcher() {
    // The filter is null except on Windows, and the application may already have gone at exit.
    if (m_powerMessages && QCoreApplication::instance()) {
        QCoreApplication::instance()->removeNativeEventFilter(m_powerMessages.get());
    }
}

void WakeWatcher::prepareForSleep(bool goingToSleep) {
    // The true signal is dropped, so one sleep gives one woke(), after it.
    if (!goingToSleep) {
        Q_EMIT woke();
    }
}
