// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ClockWatcher.h"

#include <QAbstractNativeEventFilter>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSocketNotifier>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <QDBusConnection>

#include <cerrno>
#include <ctime>
#include <sys/timerfd.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_WIN
// Windows broadcasts a setting of the clock, and of the zone, to every top-level window.
class TimeMessages final : public QAbstractNativeEventFilter {
public:
    explicit TimeMessages(ClockWatcher &watcher) : m_watcher(watcher) {}

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override {
        const MSG *msg = static_cast<const MSG *>(message);
        if (eventType == "windows_generic_MSG" && msg->message == WM_TIMECHANGE) {
            Q_EMIT m_watcher.changed();
        }
        return false;
    }

private:
    ClockWatcher &m_watcher;
};
#else
// The files that say the zone, as the C library finds them: TZ's own file where it names one,
// the system's setting otherwise, and /etc/timezone, which some read beside it.
QStringList ZoneFiles() {
    QStringList files{QStringLiteral("/etc/localtime"), QStringLiteral("/etc/timezone")};
    QByteArray value = qgetenv("TZ");
    if (value.startsWith(':')) {
        value.remove(0, 1);
    }
    if (!value.isEmpty()) {
        const QString named = QString::fromLocal8Bit(value);
        const QString zoneFolder = qEnvironmentVariableIsSet("TZDIR")
                                       ? qEnvironmentVariable("TZDIR")
                                       : QStringLiteral("/usr/share/zoneinfo");
        files.append(QDir::isAbsolutePath(named) ? named : zoneFolder + u'/' + named);
    }
    return files;
}
#endif

} // namespace

ClockWatcher::ClockWatcher(QObject *parent) : QObject(parent) {
#ifdef Q_OS_WIN
    m_timeMessages = std::make_unique<TimeMessages>(*this);
    QCoreApplication::instance()->installNativeEventFilter(m_timeMessages.get());
#else
    watchZoneFiles();
    connect(&m_zoneFiles, &QFileSystemWatcher::fileChanged, this, &ClockWatcher::watchZoneFiles);
    connect(&m_zoneFiles, &QFileSystemWatcher::directoryChanged, this,
            &ClockWatcher::watchZoneFiles);
    armClockSetting();
    // D-Bus signals reach only slots named as text.
    QDBusConnection::systemBus().connect(
        QStringLiteral("org.freedesktop.timedate1"), QStringLiteral("/org/freedesktop/timedate1"),
        QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"),
        this, SLOT(timedatePropertiesChanged()));
#endif
}

ClockWatcher::~ClockWatcher() {
    if (m_timeMessages && QCoreApplication::instance()) {
        QCoreApplication::instance()->removeNativeEventFilter(m_timeMessages.get());
    }
#ifndef Q_OS_WIN
    if (m_clockSetFd >= 0) {
        ::close(m_clockSetFd);
    }
#endif
}

void ClockWatcher::timedatePropertiesChanged() {
    Q_EMIT changed();
}

// The zone's file is replaced, by a rename or a new link, rather than written: its folder tells
// of that, and a file that came back is watched again.
void ClockWatcher::watchZoneFiles() {
#ifndef Q_OS_WIN
    QStringList paths;
    for (const QString &file : ZoneFiles()) {
        paths.append(QFileInfo(file).absolutePath());
        if (QFileInfo::exists(file)) {
            paths.append(file);
        }
    }
    paths.removeDuplicates();
    const QStringList watched = m_zoneFiles.files() + m_zoneFiles.directories();
    QStringList added;
    for (const QString &path : std::as_const(paths)) {
        if (!watched.contains(path)) {
            added.append(path);
        }
    }
    if (!added.isEmpty()) {
        m_zoneFiles.addPaths(added);
    }
    // The first call only sets up the watch; every later one follows a change.
    if (!watched.isEmpty()) {
        Q_EMIT changed();
    }
#endif
}

// A timer on the clock, due far ahead, that the kernel cancels whenever the clock is set.
void ClockWatcher::armClockSetting() {
#ifndef Q_OS_WIN
    if (m_clockSetFd < 0) {
        m_clockSetFd = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
        if (m_clockSetFd < 0) {
            return;
        }
        m_clockSet = new QSocketNotifier(m_clockSetFd, QSocketNotifier::Read, this);
        connect(m_clockSet, &QSocketNotifier::activated, this, &ClockWatcher::readClockSetting);
    }
    constexpr time_t TenYears = time_t{10} * 366 * 24 * 3600;
    itimerspec due{};
    due.it_value.tv_sec = ::time(nullptr) + TenYears;
    ::timerfd_settime(m_clockSetFd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &due, nullptr);
#endif
}

void ClockWatcher::readClockSetting() {
#ifndef Q_OS_WIN
    quint64 expirations = 0;
    const ssize_t read = ::read(m_clockSetFd, &expirations, sizeof expirations);
    const bool set = read < 0 && errno == ECANCELED;
    // Cancelled, or ten years passed: either way the timer is set anew.
    armClockSetting();
    if (set) {
        Q_EMIT changed();
    }
#endif
}
