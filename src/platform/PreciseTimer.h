// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/OneShotTimer.h"

#include <QTimer>

#include <functional>

// The real timer: Qt's, to the millisecond. What it calls comes from the event loop, never
// inside the timer's own call, so a box that it sets off still gets the timer's next firing; a
// firing that a stop or a new start overtook on its way calls nothing.
class PreciseTimer final : public OneShotTimer {
public:
    explicit PreciseTimer(std::function<void()> fired);

    void start(qint64 milliseconds) override;
    void stop() override;
    std::optional<qint64> remaining() const override;

private:
    QTimer m_timer;
    std::function<void()> m_fired;
    // Counts the starts and stops, so that a firing knows whether it is still the latest.
    quint64 m_generation = 0;
};
