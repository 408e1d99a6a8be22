// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "files/Folders.h"

#include <QList>
#include <QString>

#include <functional>

// Every folder and file the program uses, below the working folder it was started in.
// Folder paths end in "/", so a file name is appended directly.
struct Paths {
    QString workingFolder;
    QString exportFolder;
    QString helpFolder;
    QString englishHelp;
    QString germanHelp;
    QString settingsFolder;
    QString settingsFile;
    QString commandsFolder;
    QString commandsFile;
    // Held by the folder's running program: one program per working folder.
    QString lockFile;
};

Paths BuildPaths(const QString &workingFolder);

// Creates the last level of each folder when nothing of its name exists; a plain file of
// that name counts as present. Returns the folders that the program writes into but cannot.
QList<FolderFailure> CreateMissingFolders(const Paths &paths);

// Where the manuals of an installed program lie, seen from the folder of its executable: its
// share/vantorel/help, or on Windows its _Help.
QString InstalledHelpFolder(const QString &executableFolder);

// The copy of the manual of the same name in the installed help folder.
QString InstalledHelpCopy(const QString &ownCopy, const QString &installedHelpFolder);

// The manual to open: the working folder's own copy when it has one, else the installed copy.
// When neither exists, the own copy.
QString ChooseHelpDocument(const QString &ownCopy, const QString &installedHelpFolder,
                           const std::function<bool(const QString &path)> &exists);
