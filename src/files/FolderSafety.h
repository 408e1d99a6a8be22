// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Why the program must not work in the folder, empty when it may. The program runs the commands
// it finds in its working folder and writes its settings and records there, so the folder, its
// four folders and the files it reads and writes (the settings, the commands, the lock) must all
// belong to the user (or to root), may be written by no one else, and none may be a link to
// elsewhere. What is missing the program makes itself; the folder itself may be reached through
// a link. A folder or file that the user's own private group (one whose only member is the user)
// may write counts as the user's. Each flaw is named with its path, in the user's words.
QString WorkingFolderRefusal(const QString &workingFolder);
