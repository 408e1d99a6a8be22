/*
 * Derives the program's folder and file paths from the working folder by appending fixed names,
 * and makes the four subfolders on disk where their names are free.
 */
#include "app/Paths.h"

#include <QDir>
#include <QFileInfo>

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
    };
}

void CreateMissingFolders(const Paths &paths) {
    for (const QString &folder :
         {paths.exportFolder, paths.helpFolder, paths.settingsFolder, paths.commandsFolder}) {
        // Without its final slash the path names the entry itself, whatever its kind. mkdir adds a
        // single level, so a missing working folder is not made along the way.
        const QString path = folder.chopped(1);
        if (!QFileInfo::exists(path)) {
            QDir().mkdir(path);
        }
    }
}
