// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QString>

#include <functional>

// The computer's sleep: keeping it awake, hearing it wake, and the system's own actions.
class PowerControl {
public:
    virtual ~PowerControl() = default;

    // Keeps the machine from going to sleep until let go; false, with the reason, when the
    // system does not grant it.
    virtual bool keepAwake(const QString &why, QString &failure) = 0;
    virtual void letSleep() = 0;
    // How long the computer has slept (suspended or hibernated) since it started.
    virtual qint64 sleptMilliseconds() = 0;
    // Calls back, in place of the call given before, each time the system says that the
    // computer has woken from sleep; never once the context object has gone.
    virtual void whenWoken(QObject *context, std::function<void()> woke) = 0;

    // The system's own actions, taken without a shell.
    enum class SystemAction { Suspend, Lock };
    // Whether this user may take the action now; when not, why (the system's answer).
    struct SystemActionOffer {
        bool offered = false;
        QString whyNot;
    };
    virtual SystemActionOffer offerOf(SystemAction action) = 0;
    // Asks the system to take the action; returns why it refused, empty when it took it.
    virtual QString takeSystemAction(SystemAction action) = 0;
};
