// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

struct CommandLineOptions;

// The per-user data folder of --user-folder: vantorel in the user's data folder, as the XDG rules
// find it on Linux. Empty when the system names no data folder.
QString UserDataFolder();

// The folder the options choose, not yet created or entered: the current directory, the folder
// given, or the per-user data folder.
QString ChosenFolder(const CommandLineOptions &options);
