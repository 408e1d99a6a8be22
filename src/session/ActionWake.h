// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Platform.h"

#include <QObject>

#include <optional>

// The system's alarm clock, set to wake the computer for the armed action: moved with it,
// cleared once nothing is to be woken for, and its refusal told once per countdown.
class ActionWake final : public QObject {
    Q_OBJECT
public:
    explicit ActionWake(Platform &platform, QObject *parent = nullptr);

    // How long before the warning the computer is woken: time to wake and for the desktop to
    // come back, so that the warning is seen whole.
    static constexpr qint64 MarginSeconds = 60;

    // A new countdown begins: a refusal is news again.
    void beginCountdown() { m_refusalTold = false; }
    // Sets the alarm for the moment (seconds since 1970, UTC), unless it is set for it already.
    void setFor(qint64 moment);
    void clear();
    // The moment the alarm is set for, none while clear.
    std::optional<qint64> moment() const { return m_moment; }
    // Whether the system has said that the alarm will wake the computer.
    bool willWake() const {
        return m_moment && m_answer && m_answer->refusal == Platform::WakeRefusal::None;
    }

Q_SIGNALS:
    // The system will not wake the computer; told once per countdown.
    void refused(const Platform::WakeAnswer &answer);
    // The system said whether the alarm set last will wake the computer.
    void answered();

private:
    Platform &m_platform;
    std::optional<qint64> m_moment;
    std::optional<Platform::WakeAnswer> m_answer;
    bool m_refusalTold = false;
};
