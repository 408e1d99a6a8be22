// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "datetime/ZoneTime.h"
#include "platform/SystemClock.h"

#include <QList>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

// A clock that moves only when a test moves it, and the program's timers, which fire only as a
// test lets time pass.
class FakeClock : public virtual SystemClock {
public:
    // The clock as the desktop shows it in the zone. Its offset need not be set: when it does
    // not fit the zone at that time, the first moment that shows the time is meant.
    LocalTime now{2023, 9, 27, 9, 10, 3};
    QTimeZone zone = QTimeZone::utc();
    // The time elapsed, which setting the clock leaves as it is.
    qint64 elapsedMs = 0;
    // The name of a zone that could not be read; `zone` is the one in its place.
    QByteArray unreadZone;

    LocalTime localTime() override { return LocalTimeAt(Moment(now, zone), zone); }
    QTimeZone timeZone() override { return zone; }
    qint64 elapsedMilliseconds() override { return elapsedMs; }
    QByteArray unreadableZone() override { return unreadZone; }

    // Lets the given seconds pass on the clock, forward or back, across any calendar boundary
    // and change of the zone's offset, while the program's timers wait (passTime fires them).
    // Back, the clock is set: no time passes.
    void advanceClock(qint64 seconds) {
        now = after(seconds);
        elapsedMs += std::max<qint64>(0, seconds) * 1000;
        if (seconds < 0) {
            clockChangePending = true;
        }
    }
    // The clock is set forward or back by the given seconds, with no time passing; the program
    // hears of it when time next passes.
    void setClock(qint64 seconds) {
        now = after(seconds);
        clockChangePending = true;
    }
    // The computer is moved into the zone; the program hears of it when time next passes.
    void setZone(const QTimeZone &moved) {
        zone = moved;
        clockChangePending = true;
    }

    // What the clock will show once the seconds have passed.
    LocalTime after(qint64 seconds) const { return LocalTimeAt(Moment(now, zone) + seconds, zone); }

    static qint64 Moment(const LocalTime &time, const QTimeZone &zone) {
        const QList<qint64> moments = MomentsShowing(time, zone);
        for (const qint64 moment : moments) {
            if (LocalTimeAt(moment, zone).utcOffset == time.utcOffset) {
                return moment;
            }
        }
        Q_ASSERT(!moments.isEmpty());
        return moments.first();
    }

    // The clock in milliseconds: the fake clock stands at the start of its second.
    qint64 clockMilliseconds() override { return Moment(now, zone) * 1000; }
    // What the system's word that the clock was set or the zone changed calls, once time passes.
    std::function<void()> clockChanged;
    bool clockChangePending = false;
    void whenClockChanges(QObject *, std::function<void()> changed) override {
        clockChanged = std::move(changed);
    }

    // The program's timers, on a time of their own that only passTime moves, as an event loop
    // that runs for so long would fire them: in the order they are due, each at its moment.
    class Timer final : public OneShotTimer {
    public:
        Timer(FakeClock &clock, std::function<void()> fired)
            : m_clock(clock), fired(std::move(fired)) {
            m_clock.timers.push_back(this);
        }
        ~Timer() override { std::erase(m_clock.timers, this); }
        void start(qint64 milliseconds) override {
            due = m_clock.timerMs + std::max<qint64>(0, milliseconds);
            order = ++m_clock.timerStarts;
        }
        void stop() override { due.reset(); }
        std::optional<qint64> remaining() const override {
            return due ? std::optional<qint64>(*due - m_clock.timerMs) : std::nullopt;
        }

        FakeClock &m_clock;
        std::function<void()> fired;
        std::optional<qint64> due;
        quint64 order = 0;
    };
    qint64 timerMs = 0;
    quint64 timerStarts = 0;
    // How often a timer fired: each firing wakes the program.
    int timerFirings = 0;
    std::vector<Timer *> timers;

    std::unique_ptr<OneShotTimer> createTimer(std::function<void()> fired) override {
        return std::make_unique<Timer>(*this, std::move(fired));
    }
    // The timers that wait now.
    int waitingTimers() const {
        return int(std::count_if(timers.begin(), timers.end(),
                                 [](const Timer *timer) { return timer->due.has_value(); }));
    }
    // Lets the milliseconds pass for the timers: a word that the clock changed comes first, then
    // each timer due meanwhile fires at its moment, one due at the same moment in the order of
    // their starts. The clock stays where it is.
    void passTime(qint64 milliseconds) {
        const qint64 until = timerMs + milliseconds;
        if (std::exchange(clockChangePending, false) && clockChanged) {
            clockChanged();
        }
        for (;;) {
            Timer *next = nullptr;
            for (Timer *timer : timers) {
                if (timer->due && *timer->due <= until &&
                    (!next || *timer->due < *next->due ||
                     (*timer->due == *next->due && timer->order < next->order))) {
                    next = timer;
                }
            }
            if (!next) {
                break;
            }
            timerMs = *std::exchange(next->due, std::nullopt);
            ++timerFirings;
            next->fired();
        }
        timerMs = until;
    }
};
