// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// One of the user's running processes, as a list to choose the program to wait for shows it.
struct RunningProgram {
    qint64 pid = 0;
    // As the process list shows it (the command name on Linux, the executable's on Windows).
    QString name;
    // The executable's base name, which may differ from the name ("python3.11" for "python3").
    QString executable;
    // The title of one of its windows, where the desktop tells it.
    QString windowTitle;

    friend bool operator==(const RunningProgram &, const RunningProgram &) = default;
};
