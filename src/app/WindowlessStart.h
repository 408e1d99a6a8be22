// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

struct CommandLineOptions;

// Whether a window can be shown: Qt's platform is one without a display, or the display that
// the platform needs is named. Over ssh or in a text console there is none.
bool DisplayReachable();

// A start that asks the program that runs in the folder the options choose and shows no window:
// --status, --cancel and --postpone always, any other start where there is no display. Prints
// the answer and returns the exit status. Needs no display and creates nothing, not even the
// folder; only where no program runs there, a start that arms an action gets a program of the
// folder of its own, without a window, detached from this one.
int RunWithoutWindow(const CommandLineOptions &options, const QStringList &arguments);
