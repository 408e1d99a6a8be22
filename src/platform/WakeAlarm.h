// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Platform.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class QProcess;

// The system's alarm clock, set to wake the computer from sleep. On Linux a timer of the
// alarm clock (CLOCK_REALTIME_ALARM), which needs CAP_WAKE_ALARM: where the program lacks it,
// its helper vantorel-wake, which the package gives that capability, holds the timer instead.
// On Windows a waitable timer that resumes the computer.
class WakeAlarm final : public QObject {
    Q_OBJECT
public:
    // The helper is looked for at that path; empty, or on Windows, no helper is used.
    explicit WakeAlarm(const QString &helperPath, QObject *parent = nullptr);
    ~WakeAlarm() override;

    // Sets the alarm for the moment (seconds since 1970, UTC), in place of the one set before.
    void set(qint64 moment, QObject *context,
             std::function<void(const Platform::WakeAnswer &)> answered);
    void clear();

    // Where the program finds its helper: beside itself in the build, in the folder of
    // helpers once installed.
    static QString helperBeside(const QString &programFolder);

private:
    void answer(const Platform::WakeAnswer &answer);
#ifndef Q_OS_WIN
    void setByHelper(qint64 moment);
    void readHelper();
    void stopHelper();
#endif

    QString m_helperPath;
    QPointer<QObject> m_context;
    std::function<void(const Platform::WakeAnswer &)> m_answered;
#ifdef Q_OS_WIN
    void *m_timer = nullptr;
#else
    int m_ownTimer = -1;
    bool m_ownTimerRefused = false;
    QProcess *m_helper = nullptr;
    // Moments sent to the helper that it has not answered yet: only the last one's answer counts.
    int m_helperPending = 0;
#endif
};
