// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFileSystemWatcher>
#include <QObject>

#include <memory>

class QAbstractNativeEventFilter;
class QSocketNotifier;

// Tells when the clock was set or the local time zone may have changed, as the system tells it,
// without looking at the clock in between: a timer file descriptor that the kernel cancels when
// the clock is set and the zone's files in a watched folder (Linux, with timedated's word where
// it runs), the time-change broadcast on Windows.
class ClockWatcher final : public QObject {
    Q_OBJECT
public:
    explicit ClockWatcher(QObject *parent = nullptr);
    ~ClockWatcher() override;

Q_SIGNALS:
    void changed();

private Q_SLOTS:
    // timedated says its properties changed, the zone among them.
    void timedatePropertiesChanged();

private:
    void watchZoneFiles();
    void armClockSetting();
    void readClockSetting();

    QFileSystemWatcher m_zoneFiles;
    int m_clockSetFd = -1;
    QSocketNotifier *m_clockSet = nullptr;
    std::unique_ptr<QAbstractNativeEventFilter> m_timeMessages;
};
