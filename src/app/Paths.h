#pragma once

#include "files/Folders.h"

#include <QList>
#include <QString>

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
};

Paths BuildPaths(const QString &workingFolder);

// Creates the last level of each folder when nothing of its name exists; a plain file of
// that name counts as present. Returns the folders that the program writes into but cannot.
QList<FolderFailure> CreateMissingFolders(const Paths &paths);
