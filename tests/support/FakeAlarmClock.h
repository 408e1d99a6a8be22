// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/AlarmClock.h"

#include <QList>

#include <optional>
#include <utility>

// The system's alarm clock: the moment it is set for now, none while clear, and every moment
// it was set for. It answers at once with the refusal a test sets, unless a test holds the
// answer back to give it later.
class FakeAlarmClock : public virtual AlarmClock {
public:
    std::optional<qint64> wakeAlarm;
    QList<qint64> wakeAlarmsSet;
    WakeAnswer wakeAnswer;
    bool wakeAnswersLater = false;
    std::function<void(const WakeAnswer &)> answerWakeAlarm;

    void setWakeAlarm(qint64 moment, QObject *,
                      std::function<void(const WakeAnswer &)> answered) override {
        wakeAlarm = moment;
        wakeAlarmsSet.append(moment);
        if (wakeAnswersLater) {
            answerWakeAlarm = std::move(answered);
        } else {
            answered(wakeAnswer);
        }
    }
    void clearWakeAlarm() override {
        wakeAlarm.reset();
        answerWakeAlarm = nullptr;
    }
};
