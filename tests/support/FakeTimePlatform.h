// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/DesktopPlatform.h"
#include "support/FakePlatform.h"

// The real platform on the fake clock: its time, its timers, its pauses and its message boxes
// are those of the fake, so a test moves time on by hand and nothing waits or blocks; shell,
// desktop, notifications and keeping awake are real.
class FakeTimePlatform : public DesktopPlatform {
public:
    FakePlatform fake;

    LocalTime localTime() override { return fake.localTime(); }
    QTimeZone timeZone() override { return fake.timeZone(); }
    void pause(int milliseconds) override { fake.pause(milliseconds); }
    void showMessageBox(const QString &text, BoxIcon icon) override {
        fake.showMessageBox(text, icon);
    }
    bool askYesNo(const QString &text) override { return fake.askYesNo(text); }
    void closeQuestion() override { fake.closeQuestion(); }
    qint64 sleptMilliseconds() override { return fake.sleptMilliseconds(); }
    qint64 elapsedMilliseconds() override { return fake.elapsedMilliseconds(); }
    QByteArray unreadableZone() override { return fake.unreadableZone(); }
    bool endRequested() override { return fake.endRequested(); }
    void setWakeAlarm(qint64 moment, QObject *context,
                      std::function<void(const WakeAnswer &)> answered) override {
        fake.setWakeAlarm(moment, context, std::move(answered));
    }
    void clearWakeAlarm() override { fake.clearWakeAlarm(); }
    std::unique_ptr<OneShotTimer> createTimer(std::function<void()> fired) override {
        return fake.createTimer(std::move(fired));
    }
    qint64 clockMilliseconds() override { return fake.clockMilliseconds(); }
    void whenClockChanges(QObject *context, std::function<void()> changed) override {
        fake.whenClockChanges(context, std::move(changed));
    }
};
