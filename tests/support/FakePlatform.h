// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "datetime/ZoneTime.h"
#include "platform/Platform.h"

#include <QList>
#include <QString>

#include <algorithm>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

// Records what the program asked of the outside world and answers from fixed values.
class FakePlatform final : public Platform {
public:
    struct MessageBox {
        QString text;
        BoxIcon icon;
    };

    // The clock as the desktop shows it in the zone. Its offset need not be set: when it does
    // not fit the zone at that time, the first moment that shows the time is meant.
    LocalTime now{2023, 9, 27, 9, 10, 3};
    QTimeZone zone = QTimeZone::utc();
    bool openSucceeds = true;
    QStringList systemLanguages{QStringLiteral("en-US")};
    // Called when a command runs, so a test can look at the world at that moment.
    std::function<void(const QString &)> whileCommandRuns;
    // Called while a message box is open, as its own event loop would run.
    std::function<void()> duringMessageBox;

    QList<int> pauses;
    QList<QString> commands;
    QList<std::function<void(const CommandOutcome &)>> runningCommands;
    bool commandsEndedUnseen = false;
    QList<QString> openedPaths;
    QList<MessageBox> messageBoxes;
    // The questions asked, and the answer to each.
    QList<QString> questions;
    bool answerYes = false;
    // Called while a question is open, as its own event loop would run.
    std::function<void()> duringQuestion;
    bool questionOpen = false;
    // How many questions the program closed itself before they were answered.
    int questionsClosed = 0;
    // Whether the desktop has a tray.
    bool tray = true;
    // How long the computer has slept; a test lets it sleep by raising it.
    qint64 slept = 0;

    LocalTime localTime() override { return LocalTimeAt(Moment(now, zone), zone); }
    QTimeZone timeZone() override { return zone; }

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
    void pause(int milliseconds) override {
        pauses.append(milliseconds);
        if (duringPause) {
            duringPause(milliseconds);
        }
    }
    // A command runs until the test ends it, as a power command ends the program first.
    void runCommand(const QString &commandLine, QObject *,
                    std::function<void(const CommandOutcome &)> ended) override {
        commands.append(commandLine);
        runningCommands.append(std::move(ended));
        if (whileCommandRuns) {
            whileCommandRuns(commandLine);
        }
    }
    // Commands that have ended without the program's event loop having seen it yet.
    void settleEndedCommands() override {
        if (commandsEndedUnseen) {
            endCommands();
        }
    }
    void endCommands(const CommandOutcome &outcome = {}) {
        const auto ending = std::exchange(runningCommands, {});
        for (const auto &ended : ending) {
            ended(outcome);
        }
    }
    void openWithDesktop(const QString &path, QObject *,
                         std::function<void(bool opened)> whenKnown) override {
        openedPaths.append(path);
        whenKnown(openSucceeds);
    }
    // Notifications: shown when the desktop offers them; a test presses a button.
    struct Notification {
        QString summary;
        QString body;
        QList<NotificationAction> actions;
    };
    bool notificationsAvailable = true;
    QList<Notification> notifications;
    bool notificationOnScreen = false;
    std::function<void(const QString &)> pressNotificationButton;

    bool showNotification(const QString &summary, const QString &body,
                          const QList<NotificationAction> &actions,
                          std::function<void(const QString &key)> pressed) override {
        if (!notificationsAvailable) {
            return false;
        }
        notifications.append({summary, body, actions});
        notificationOnScreen = true;
        pressNotificationButton = std::move(pressed);
        return true;
    }
    void closeNotification() override { notificationOnScreen = false; }

    // Keeping awake: whether it is held now, and every reason it was asked for.
    QString sleepRefusal; // empty: granted
    bool keptAwake = false;
    QStringList keepAwakeReasons;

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

    QStringList uiLanguages() override { return systemLanguages; }
    void showMessageBox(const QString &text, BoxIcon icon) override {
        messageBoxes.append({text, icon});
        if (duringMessageBox) {
            duringMessageBox();
        }
    }
    qint64 sleptMilliseconds() override { return slept; }
    // What the system's word that the computer has woken calls; a test calls it.
    std::function<void()> woken;
    void whenWoken(QObject *, std::function<void()> woke) override { woken = std::move(woke); }
    // A question the program closes while it is open is answered No.
    bool askYesNo(const QString &text) override {
        questions.append(text);
        questionOpen = true;
        const int closedBefore = questionsClosed;
        if (duringQuestion) {
            duringQuestion();
        }
        questionOpen = false;
        return answerYes && questionsClosed == closedBefore;
    }
    void closeQuestion() override {
        if (std::exchange(questionOpen, false)) {
            ++questionsClosed;
        }
    }
    bool hasTray() override { return tray; }

    // Stopping commands ends each one running as by a signal.
    int commandStops = 0;
    void stopCommands() override {
        ++commandStops;
        endCommands({.crashed = true, .exitCode = 0, .firstErrorLine = {}});
    }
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
    SystemActionOffer offerOf(SystemAction action) override {
        const QString &whyNot = action == SystemAction::Suspend ? suspendMissing : lockMissing;
        return {whyNot.isEmpty(), whyNot};
    }
    QString takeSystemAction(SystemAction action) override {
        systemActionsTaken.append({action, keptAwake});
        return systemActionFailure;
    }
    // The time elapsed, which setting the clock leaves as it is.
    qint64 elapsedMs = 0;
    qint64 elapsedMilliseconds() override { return elapsedMs; }
    // The name of a zone that could not be read; `zone` is the one in its place.
    QByteArray unreadZone;
    QByteArray unreadableZone() override { return unreadZone; }
    // Called in each pause with its length, as the world goes on meanwhile.
    std::function<void(int)> duringPause;
    // What tells whether a request to end waits unheard; none: no request.
    std::function<bool()> endRequestCheck;
    bool endRequested() override { return endRequestCheck && endRequestCheck(); }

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
        Timer(FakePlatform &platform, std::function<void()> fired)
            : m_platform(platform), fired(std::move(fired)) {
            m_platform.timers.push_back(this);
        }
        ~Timer() override { std::erase(m_platform.timers, this); }
        void start(qint64 milliseconds) override {
            due = m_platform.timerMs + std::max<qint64>(0, milliseconds);
            order = ++m_platform.timerStarts;
        }
        void stop() override { due.reset(); }
        std::optional<qint64> remaining() const override {
            return due ? std::optional<qint64>(*due - m_platform.timerMs) : std::nullopt;
        }

        FakePlatform &m_platform;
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
