// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ProcessWatcher.h"

#include "platform/ProcessList.h"

#include <QCoreApplication>
#include <QTimer>

#include <algorithm>

#ifdef Q_OS_WIN
#include <QWinEventNotifier>

#include <windows.h>
#else
#include <QFile>
#include <QSocketNotifier>

#include <csignal>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace {

// New processes of a name, and processes that cannot be held, are looked for this often.
constexpr int LookIntervalMs = 1000;

#ifdef Q_OS_WIN

bool NameMatches(const RunningProgram &process, const QString &name) {
    return process.executable.compare(name, Qt::CaseInsensitive) == 0 ||
           process.executable.compare(name + QStringLiteral(".exe"), Qt::CaseInsensitive) == 0;
}

#else

QString ProcFile(qint64 pid, const char *file) {
    return QStringLiteral("/proc/%1/%2").arg(pid).arg(QLatin1String(file));
}

// The process's start time in clock ticks after boot, 0 when there is no such process: a process
// id given out again comes with a later start.
quint64 StartTime(qint64 pid) {
    QFile stat(ProcFile(pid, "stat"));
    if (!stat.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QByteArray line = stat.readAll();
    // The name in parentheses may hold blanks and parentheses of its own.
    const qsizetype nameEnd = line.lastIndexOf(')');
    if (nameEnd < 0) {
        return 0;
    }
    // After the name come the state (the third field) and on to the start time (the 22nd).
    const QList<QByteArray> fields = line.mid(nameEnd + 2).split(' ');
    constexpr int StartTimeField = 22 - 3;
    return fields.size() > StartTimeField ? fields.at(StartTimeField).toULongLong() : 0;
}

// A process that has ended but is not yet reaped still has its /proc entry.
bool IsZombie(qint64 pid) {
    QFile stat(ProcFile(pid, "stat"));
    if (!stat.open(QIODevice::ReadOnly)) {
        return true;
    }
    const QByteArray line = stat.readAll();
    const qsizetype nameEnd = line.lastIndexOf(')');
    return nameEnd >= 0 && line.mid(nameEnd + 2, 1) == "Z";
}

int OpenPidFd(qint64 pid) {
#ifdef SYS_pidfd_open
    return int(syscall(SYS_pidfd_open, pid_t(pid), 0));
#else
    Q_UNUSED(pid)
    return -1;
#endif
}

// How a child of this program ended, read without reaping it; none for anyone else's process.
std::optional<int> ExitStatusOfChild(int pidFd) {
#ifdef Q_OS_LINUX
    // The kernel's P_PIDFD, which the C library's headers may lack.
    constexpr int ByPidFd = 3;
    siginfo_t info{};
    if (waitid(idtype_t(ByPidFd), id_t(pidFd), &info, WEXITED | WNOHANG | WNOWAIT) == 0 &&
        info.si_pid != 0) {
        return info.si_code == CLD_EXITED ? info.si_status : 128 + info.si_status;
    }
#else
    Q_UNUSED(pidFd)
#endif
    return std::nullopt;
}

#endif

} // namespace

struct ProcessWatcher::Watch {
#ifdef Q_OS_WIN
    HANDLE handle = nullptr;
    QWinEventNotifier *notifier = nullptr;
#else
    int pidFd = -1;
    QSocketNotifier *notifier = nullptr;
    // Compared with each look where the process cannot be held.
    quint64 startTime = 0;
#endif
};

ProcessWatcher::ProcessWatcher(QObject *parent, Hold hold)
    : QObject(parent), m_hold(hold), m_looks(new QTimer(this)) {
    m_looks->setInterval(LookIntervalMs);
    connect(m_looks, &QTimer::timeout, this, [this] {
        checkStartTimes();
        lookForNewProcesses();
    });
}

ProcessWatcher::~ProcessWatcher() {
    stop();
}

QString ProcessWatcher::nameOf(qint64 pid) {
    if (pid <= 0) {
        return {};
    }
#ifdef Q_OS_WIN
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!process) {
        return {};
    }
    wchar_t path[MAX_PATH];
    DWORD length = MAX_PATH;
    DWORD code = 0;
    const bool running = GetExitCodeProcess(process, &code) && code == STILL_ACTIVE;
    const bool named = QueryFullProcessImageNameW(process, 0, path, &length);
    CloseHandle(process);
    return running && named ? QString::fromWCharArray(path, int(length)).section(u'\\', -1)
                            : QString();
#else
    QFile comm(ProcFile(pid, "comm"));
    if (!comm.open(QIODevice::ReadOnly) || IsZombie(pid)) {
        return {};
    }
    return QString::fromLocal8Bit(comm.readAll()).trimmed();
#endif
}

QList<qint64> ProcessWatcher::processesNamed(const QString &name) {
    QList<qint64> found;
    for (const RunningProgram &process : UserProcesses()) {
#ifdef Q_OS_WIN
        const bool matches = NameMatches(process, name);
#else
        const bool matches = process.name == name || process.executable == name;
#endif
        if (matches) {
            found.append(process.pid);
        }
    }
    return found;
}

bool ProcessWatcher::watch(WatchedProgram &program) {
    stop();
    m_program = program;
    if (program.byName()) {
        for (const qint64 pid : processesNamed(program.name)) {
            add(pid);
        }
    } else if (program.pid != QCoreApplication::applicationPid()) {
        // A process chosen by its id and name: one that got the id since is another program.
        const QString name = nameOf(program.pid);
        if (!name.isEmpty() && (program.name.isEmpty() || program.name == name)) {
            m_program.name = program.name = name;
            add(program.pid);
        }
    }
    if (m_watches.isEmpty()) {
        return false;
    }
#ifdef Q_OS_WIN
    const bool needsLooks = program.byName();
#else
    const bool needsLooks =
        program.byName() || std::any_of(m_watches.cbegin(), m_watches.cend(),
                                        [](const Watch *watch) { return watch->pidFd < 0; });
#endif
    if (needsLooks) {
        m_looks->start();
    }
    return true;
}

bool ProcessWatcher::add(qint64 pid) {
    auto *watch = new Watch;
#ifdef Q_OS_WIN
    watch->handle = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!watch->handle) {
        delete watch;
        return false;
    }
    watch->notifier = new QWinEventNotifier(watch->handle, this);
    connect(watch->notifier, &QWinEventNotifier::activated, this, [this, pid, watch] {
        DWORD code = 0;
        std::optional<int> status;
        if (GetExitCodeProcess(watch->handle, &code) && code != STILL_ACTIVE) {
            status = int(code);
        }
        processEnded(pid, status);
    });
#else
    watch->startTime = StartTime(pid);
    if (watch->startTime == 0) {
        delete watch;
        return false;
    }
    watch->pidFd = m_hold == Hold::Process ? OpenPidFd(pid) : -1;
    if (watch->pidFd >= 0) {
        // Readable once the process has ended.
        watch->notifier = new QSocketNotifier(qintptr(watch->pidFd), QSocketNotifier::Read, this);
        connect(watch->notifier, &QSocketNotifier::activated, this,
                [this, pid, watch] { processEnded(pid, ExitStatusOfChild(watch->pidFd)); });
    }
#endif
    m_watches.insert(pid, watch);
    return true;
}

// Lets go of the process and deletes the watch; its notifier is the caller's to dispose of.
void ProcessWatcher::release(Watch *watch) {
#ifdef Q_OS_WIN
    CloseHandle(watch->handle);
#else
    if (watch->pidFd >= 0) {
        ::close(watch->pidFd);
    }
#endif
    delete watch;
}

void ProcessWatcher::stop() {
    m_looks->stop();
    m_program = {};
    for (Watch *watch : std::as_const(m_watches)) {
        delete watch->notifier;
        release(watch);
    }
    m_watches.clear();
}

void ProcessWatcher::checkStartTimes() {
#ifndef Q_OS_WIN
    const QList<qint64> pids = m_watches.keys();
    for (const qint64 pid : pids) {
        const Watch *watch = m_watches.value(pid);
        if (watch && watch->pidFd < 0 && (StartTime(pid) != watch->startTime || IsZombie(pid))) {
            processEnded(pid, std::nullopt);
        }
    }
#endif
}

void ProcessWatcher::lookForNewProcesses() {
    if (!m_program.byName() || m_program.name.isEmpty()) {
        return;
    }
    for (const qint64 pid : processesNamed(m_program.name)) {
        if (!m_watches.contains(pid)) {
            add(pid);
        }
    }
}

void ProcessWatcher::processEnded(qint64 pid, std::optional<int> exitStatus) {
    Watch *watch = m_watches.take(pid);
    if (!watch) {
        return;
    }
    // Deleted later: the notifier that tells of the end may still be inside its signal.
    if (watch->notifier) {
        watch->notifier->deleteLater();
    }
    release(watch);
    // A process of the name that started meanwhile is waited for too.
    lookForNewProcesses();
    if (!m_watches.isEmpty()) {
        return;
    }
    m_looks->stop();
    Q_EMIT ended({pid, m_program.name, exitStatus});
}
