// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QProcess>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>
#endif

// A process that a test starts goes down with the test process, even when that crashes or is
// killed by a deadline: nothing a test started may run on after it.
inline void EndWithTheTest(QProcess &process) {
#ifdef Q_OS_LINUX
    process.setChildProcessModifier([parent = getpid()] {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The test may have died between the fork and the line above.
        if (getppid() != parent) {
            _exit(127);
        }
    });
#else
    Q_UNUSED(process);
#endif
}
