// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Run as the first process of a PID namespace of its own, with its own /proc: starts a sleep,
// watches it, ends and reaps it, and starts another sleep under the very same process id before
// the watcher has had a look. The watcher must tell that the first one ended. Prints what it
// found; exits 0 when the watcher told the end, 1 when it did not, 2 when the process id could
// not be handed out again.

#include "platform/ProcessWatcher.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

#include <csignal>
#include <cstdio>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr pid_t ReusedPid = 4242;

// The next process started gets the id after the last one given out.
bool NextPidIs(pid_t pid) {
    QFile last(QStringLiteral("/proc/sys/kernel/ns_last_pid"));
    return last.open(QIODevice::WriteOnly) && last.write(QByteArray::number(pid - 1)) > 0;
}

pid_t StartSleep() {
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execl("/bin/sleep", "sleep", "600", static_cast<char *>(nullptr));
        ::_exit(127);
    }
    return pid;
}

bool HasTakenItsProgram(pid_t pid) {
    for (int look = 0; look < 1000; ++look) {
        if (ProcessWatcher::nameOf(pid) == QStringLiteral("sleep")) {
            return true;
        }
        ::usleep(1000);
    }
    return false;
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication application(argc, argv);
    if (!NextPidIs(ReusedPid)) {
        std::puts("ns_last_pid cannot be set");
        return 2;
    }
    const pid_t first = StartSleep();
    if (first != ReusedPid || !HasTakenItsProgram(first)) {
        std::puts("the first sleep did not start as wanted");
        return 2;
    }
    ProcessWatcher watcher;
    WatchedProgram program{first, {}};
    if (!watcher.watch(program)) {
        std::puts("the first sleep could not be watched");
        return 1;
    }
    bool told = false;
    QObject::connect(&watcher, &ProcessWatcher::ended, &application,
                     [&](const ProcessWatcher::Ending &ending) {
                         told = ending.pid == first;
                         application.quit();
                     });
    ::kill(first, SIGKILL);
    ::waitpid(first, nullptr, 0);
    if (!NextPidIs(ReusedPid)) {
        return 2;
    }
    const pid_t second = StartSleep();
    if (second != first || !HasTakenItsProgram(second)) {
        std::puts("the process id was not handed out again");
        ::kill(second, SIGKILL);
        return 2;
    }
    // Looks a watcher takes at the process id would find the second sleep alive from here on.
    QTimer::singleShot(5000, &application, &QCoreApplication::quit);
    application.exec();
    ::kill(second, SIGKILL);
    ::waitpid(second, nullptr, 0);
    std::printf("ended told: %s, still watching: %s\n", told ? "yes" : "no",
                watcher.watching() ? "yes" : "no");
    return told && !watcher.watching() ? 0 : 1;
}
