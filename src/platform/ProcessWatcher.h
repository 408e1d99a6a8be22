// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/WatchedProgram.h"

#include <QHash>
#include <QObject>

#include <optional>

class QTimer;

// Waits for a program to end: one process, or the last of the user's processes of a name, new
// ones of that name joining while it waits. A process id the system hands out again is never
// taken for the program: the watch holds the process itself (a pidfd on Linux, a handle on
// Windows), or else compares its start time with each look.
class ProcessWatcher final : public QObject {
    Q_OBJECT
public:
    // How a process is held: by the system's handle on it, or, where the system has none, by
    // its start time, compared with a look every second.
    enum class Hold { Process, StartTime };
    explicit ProcessWatcher(QObject *parent = nullptr, Hold hold = Hold::Process);
    ~ProcessWatcher() override;

    // Starts waiting; false, watching nothing, when no process matches. The program's name
    // is filled in for a process id; one given with the id must be the process's.
    bool watch(WatchedProgram &program);
    void stop();
    bool watching() const { return !m_watches.isEmpty(); }
    // The processes watched now.
    QList<qint64> watchedPids() const { return m_watches.keys(); }

    // The name of the process as the process list shows it; empty when there is none.
    static QString nameOf(qint64 pid);
    // The user's processes whose name or executable's base name is the name.
    static QList<qint64> processesNamed(const QString &name);

    struct Ending {
        qint64 pid = 0;
        QString name;
        // The exit status, where the system tells it.
        std::optional<int> exitStatus;
    };

Q_SIGNALS:
    // The program ended: the process, or the last one of the name.
    void ended(const ProcessWatcher::Ending &ending);

private:
    struct Watch;
    bool add(qint64 pid);
    static void release(Watch *watch);
    void lookForNewProcesses();
    void checkStartTimes();
    void processEnded(qint64 pid, std::optional<int> exitStatus);

    const Hold m_hold;
    WatchedProgram m_program;
    QHash<qint64, Watch *> m_watches;
    // Looks for new processes of the name, and at start times where the process cannot be held.
    QTimer *m_looks;
};
