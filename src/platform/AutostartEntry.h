// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Starting Vantorel in a folder with the desktop, so that the schedule kept there is armed at
// login with no click: an XDG autostart entry on Linux, the Run key of the user on Windows.

// One argument of a desktop entry's Exec line, quoted where it needs it, with the escapes of
// both the quoting and the entry's string value.
QString DesktopExecArgument(const QString &argument);

// The whole entry that starts the program in the folder. Empty for a folder or program whose
// name holds a control character, which no Exec line can carry.
QString AutostartEntryText(const QString &program, const QString &folder);

// Where the folder's entry lies: $XDG_CONFIG_HOME/autostart (~/.config/autostart without it),
// one entry per folder. On Windows, the name of its value under the Run key.
QString AutostartEntryPath(const QString &folder);

// Writes or removes the folder's entry. Returns 0, or the error number that kept it from being
// written or removed.
int SetAutostart(const QString &program, const QString &folder, bool on);
bool AutostartIsOn(const QString &folder);
