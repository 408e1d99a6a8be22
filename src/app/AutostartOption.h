// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

struct CommandLineOptions;

struct AutostartAnswer {
    int exitStatus = 0;
    QString text; // one line, for standard output when done, else for standard error
};

// --autostart on|off: Vantorel starts with the desktop in the folder the options choose, or no
// longer does. Starts no Vantorel.
AutostartAnswer SetAutostartOf(const CommandLineOptions &options, const QString &program);
