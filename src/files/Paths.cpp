// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/Paths.h"

#include <QDir>
#include <QFileInfo>
#include <QLatin1Char>

Paths BuildPaths(const QString &workingFolder) {
    // The root folder already ends in its separator; don't double it.
    const QString base =
        workingFolder.endsWith(QLatin1Char('/')) ? workingFolder.chopped(1) : workingFolder;
    return {
        .workingFolder = workingFolder,
        .exportFolder = base + QStringLiteral("/_Exports/"),
        .helpFolder = base + QStringLiteral("/_Help/"),
        .englishHelp = base + QStringLiteral("/_Help/Help.pdf"),
        .germanHelp = base + QStringLiteral("/_Help/Hilfe.pdf"),
        .settingsFolder = base + QStringLiteral("/_Settings/"),
        .settingsFile = base + QStringLiteral("/_Settings/Settings.txt"),
        .commandsFolder = base + QStringLiteral("/_Commands/"),
        .commandsFile = base + QStringLiteral("/_Commands/Commands.txt"),
        .lockFile = base + QStringLiteral("/_Settings/.vantorel.lock"),
    };
}

QList<FolderFailure> CreateMissingFolders(const Paths &paths) {
    // The help folder is only read from; a failure there shows when Help finds no manual.
    PrepareFolder(paths.helpFolder);
    QList<FolderFailure> failures;
    for (const QString &folder : {paths.exportFolder, paths.settingsFolder, paths.commandsFolder}) {
        if (const int error = PrepareFolder(folder); error != 0) {
            failures.append({folder, error});
        }
    }
    return failures;
}

QString InstalledHelpFolder(const QString &executableFolder) {
#ifdef Q_OS_WIN
    // The installer, like the portable folder, keeps the manuals beside the program.
    return QDir::cleanPath(executableFolder + QStringLiteral("/_Help"));
#else
    return QDir::cleanPath(executableFolder + QStringLiteral("/../share/vantorel/help"));
#endif
}

QString InstalledHelpCopy(const QString &ownCopy, const QString &installedHelpFolder) {
    return QDir(installedHelpFolder).filePath(QFileInfo(ownCopy).fileName());
}

QString ChooseHelpDocument(const QString &ownCopy, const QString &installedHelpFolder,
                           const std::function<bool(const QString &path)> &exists) {
    if (exists(ownCopy)) {
        return ownCopy;
    }
    const QString installedCopy = InstalledHelpCopy(ownCopy, installedHelpFolder);
    return exists(installedCopy) ? installedCopy : ownCopy;
}
