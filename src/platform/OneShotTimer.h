// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QtGlobal>

#include <optional>

// A timer of the outside world that fires once, at the millisecond it was started for, and
// costs nothing while it waits or stands.
class OneShotTimer {
public:
    virtual ~OneShotTimer() = default;

    // Fires once the milliseconds have passed; a timer started again before that fires only
    // for the new start.
    virtual void start(qint64 milliseconds) = 0;
    virtual void stop() = 0;
    // The milliseconds until it fires; none while it stands.
    virtual std::optional<qint64> remaining() const = 0;
};
