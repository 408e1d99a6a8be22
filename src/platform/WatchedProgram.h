// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// A program to wait for: one process by its id, or every process of the user's of a name.
struct WatchedProgram {
    qint64 pid = 0;
    QString name;

    bool byName() const { return pid == 0; }
    // One process as the user sees it named: "firefox (PID 4242)", or its id while its name is
    // not known yet.
    QString processText() const {
        return name.isEmpty() ? QString::number(pid)
                              : QStringLiteral("%1 (PID %2)").arg(name).arg(pid);
    }
    friend bool operator==(const WatchedProgram &, const WatchedProgram &) = default;
};
