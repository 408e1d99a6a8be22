// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/PowerControl.h"

#include <QList>
#include <QStringList>

#include <utility>

// Keeping awake, sleep and the system's own actions, all recorded; nothing sleeps.
class FakePower : public virtual PowerControl {
public:
    // Keeping awake: whether it is held now, and every reason it was asked for.
    QString sleepRefusal; // empty: granted
    bool keptAwake = false;
    QStringList keepAwakeReasons;
    // How long the computer has slept; a test lets it sleep by raising it.
    qint64 slept = 0;
    // What the system's word that the computer has woken calls; a test calls it.
    std::function<void()> woken;
    // The system's own actions: offered unless a test says why not, and each one taken
    // recorded, with whether the machine was kept awake at that moment.
    QString suspendMissing;
    QString lockMissing;
    QString systemActionFailure; // empty: the system takes it
    struct TakenAction {
        SystemAction action;
        bool whileKeptAwake;
    };
    QList<TakenAction> systemActionsTaken;

    bool keepAwake(const QString &why, QString &failure) override {
        keepAwakeReasons.append(why);
        if (!sleepRefusal.isEmpty()) {
            failure = sleepRefusal;
            return false;
        }
        keptAwake = true;
        return true;
    }
    void letSleep() override { keptAwake = false; }
    qint64 sleptMilliseconds() override { return slept; }
    void whenWoken(QObject *, std::function<void()> woke) override { woken = std::move(woke); }
    SystemActionOffer offerOf(SystemAction action) override {
        const QString &whyNot = action == SystemAction::Suspend ? suspendMissing : lockMissing;
        return {whyNot.isEmpty(), whyNot};
    }
    QString takeSystemAction(SystemAction action) override {
        systemActionsTaken.append({action, keptAwake});
        return systemActionFailure;
    }
};
