// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "countdown/Countdown.h"
#include "datetime/Calendar.h"
#include "datetime/LocalTime.h"
#include "files/ExecutedActionsRecord.h"
#include "files/Settings.h"
#include "platform/Platform.h"
#include "platform/ProcessWatcher.h"
#include "session/ActionTrigger.h"
#include "session/ActionWake.h"
#include "session/KeepAwake.h"
#include "texts/TextTables.h"

#include <QObject>

class ActionWarning;

// The armed action: its countdown, its warning, the computer kept awake for it and the lines it
// adds to the record. Whatever changes it says so once, by `changed`.
class ArmedAction final : public QObject {
    Q_OBJECT
public:
    ArmedAction(Platform &platform, const TextTables &texts, const SettingsValues &settings,
                ExecutedActionsRecord &record, QObject *parent = nullptr);

    Countdown &countdown() { return m_countdown; }
    const Countdown &countdown() const { return m_countdown; }
    ActionWarning &warning() const { return *m_warning; }
    bool armed() const { return m_countdown.running(); }
    const ActionTrigger &trigger() const { return m_trigger; }
    // Whether the action still waits for a program to end, with no time yet to count down to.
    bool waitingForProgram() const { return armed() && m_trigger.waitsForProgram(); }

    // The clock's seconds count now; each look tells the countdown that the program could see
    // the time pass.
    qint64 clockSeconds();
    // The clock was read elsewhere: the seconds count follows it.
    void noteClock(const LocalTime &clock) { m_secondsClock.secondsAt(clock); }
    // Seconds from the clock now to the armed event, never below 0.
    qint64 secondsLeft();
    // Milliseconds from now until the clock begins the second of the seconds count; below 0
    // once it has.
    qint64 millisecondsUntil(qint64 seconds);
    // The armed event as "2024-03-05 15:30:00".
    QString eventText() const;
    // A text naming the armed action (%1) and its event's date (%2) and time of day (%3), with
    // any further values after them, all put in at once.
    template <typename... More> QString armedText(Msg entry, const More &...more) const {
        const QString event = eventText();
        return m_texts.message(entry).arg(m_countdown.state().selectedActionName,
                                          event.section(u' ', 0, 0), event.section(u' ', 1),
                                          more...);
    }

    // Tells an outcome: the list first, by `told`, then the record, at the time now.
    void tell(const QString &line);
    void recordLine(const QString &line);
    // A countdown was armed or taken over: the system's wake-ups and settings of the clock are
    // heard from, and the computer is kept awake.
    void begin(const ActionTrigger &trigger);
    // Starts waiting for the program; false when no process matches it. Its name is filled in
    // for a process id.
    bool watchProgram(WatchedProgram &program);
    // The program waited for ended while nothing watched it.
    void endOfProgramUnseen();
    // The program waited for, as "firefox (PID 4242)", the processes of a name all named.
    QString programText() const;
    // The processes waited for, or the one that ended, lowest first.
    QList<qint64> programPids() const;
    // Holds the computer awake until the action, as the settings ask.
    void keepAwakeUntilTheAction();
    // The warning, once the time left is within its length.
    void warnIfDue();
    // Stops the countdown; returns the line the record got, empty when nothing was running.
    QString stop();
    // The countdown ended: the machine may sleep again, a warning in sight goes, and a
    // question about the armed action has nothing left to ask.
    void endEffects();
    void announceChange() { Q_EMIT changed(); }

    // Whether the computer is woken from sleep for the action: the user's choice, which holds for
    // every action armed at a time (a program's end has none to wake for).
    bool wake() const { return m_wake; }
    void setWake(bool wake);
    // The alarm that wakes the computer for the action: its moment, and whether the system said
    // it will wake the computer; none while no alarm is set.
    std::optional<qint64> wakeMoment() const { return m_actionWake->moment(); }
    bool wakeRefused() const { return m_actionWake->moment() && !m_actionWake->willWake(); }
    // The local time the computer will be woken at, once the system said it will.
    std::optional<LocalTime> wakeTime() const;

Q_SIGNALS:
    void changed();
    // An outcome's line, for the list, before the record gets it.
    void told(const QString &line);
    // The program waited for ended: the trigger says so from now on.
    void programEnded(const ProcessWatcher::Ending &ending);
    // The system says the computer has woken from sleep.
    void woken();
    // The clock was set, or the zone may have changed, while the countdown ran.
    void clockChanged();
    // The system said whether the alarm will wake the computer for the action.
    void wakeAnswered();

private:
    QString nowText() const;
    // Sets the alarm clock for the armed action's moment, or clears it where there is none.
    void followWake();
    void tellWakeRefusal(const Platform::WakeAnswer &answer);
    // The system said that the computer woke: when it woke for the action, it is kept awake
    // until the action, and the record says so.
    void wokeForTheAction();

    Platform &m_platform;
    const TextTables &m_texts;
    const SettingsValues &m_settings;
    ExecutedActionsRecord &m_record;
    SecondsClock m_secondsClock;
    Countdown m_countdown;
    ActionTrigger m_trigger;
    ActionWarning *m_warning;
    KeepAwake m_keepAwake;
    ProcessWatcher *m_programWatcher;
    ActionWake *m_actionWake;
    bool m_wake = false;
    // The computer was woken for this countdown's action: it stays awake until it runs.
    bool m_wokenForIt = false;
};
