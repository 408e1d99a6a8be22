// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <functional>

// The system's alarm clock, which wakes the computer from sleep.
class AlarmClock {
public:
    virtual ~AlarmClock() = default;

    // Why the system's alarm clock cannot wake the computer from sleep.
    enum class WakeRefusal {
        None,         // it will wake it
        NoPermission, // the program may not set it, nor may its helper
        NoClock,      // the computer has no clock that can wake it
        TimersOff,    // the power plan lets no timer wake it
        Failed,       // the system refused it for another reason
    };
    struct WakeAnswer {
        WakeRefusal refusal = WakeRefusal::None;
        // The system's own words, for the error output.
        QString detail;
    };
    // Sets the system's alarm clock to wake the computer from sleep at the moment (seconds since
    // 1970, UTC), in place of the one set before, and tells once it is known whether it will;
    // nothing is told once the context object has gone or another moment was set meanwhile.
    virtual void setWakeAlarm(qint64 moment, QObject *context,
                              std::function<void(const WakeAnswer &)> answered) = 0;
    virtual void clearWakeAlarm() = 0;
};
