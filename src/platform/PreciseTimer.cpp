// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/PreciseTimer.h"

#include <algorithm>
#include <limits>
#include <utility>

PreciseTimer::PreciseTimer(std::function<void()> fired) : m_fired(std::move(fired)) {
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&m_timer, &QTimer::timeout, &m_timer, [this] {
        QMetaObject::invokeMethod(
            &m_timer,
            [this, generation = m_generation] {
                if (generation == m_generation) {
                    m_fired();
                }
            },
            Qt::QueuedConnection);
    });
}

void PreciseTimer::start(qint64 milliseconds) {
    ++m_generation;
    // A wait beyond Qt's range is cut short; whoever set it looks again when it fires.
    m_timer.start(int(std::clamp<qint64>(milliseconds, 0, std::numeric_limits<int>::max())));
}

void PreciseTimer::stop() {
    ++m_generation;
    m_timer.stop();
}

std::optional<qint64> PreciseTimer::remaining() const {
    if (!m_timer.isActive()) {
        return std::nullopt;
    }
    return std::max(0, m_timer.remainingTime());
}
