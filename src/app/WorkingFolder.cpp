// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/WorkingFolder.h"

#include "app/CommandLine.h"

#include <QDir>
#include <QStandardPaths>

QString UserDataFolder() {
    QString dataFolder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (dataFolder.isEmpty()) {
        return {};
    }
    // Qt takes a relative XDG_DATA_HOME as it is, so the folder would depend on where the start
    // happens; the XDG rules say to ignore it and use the default.
    if (QDir::isRelativePath(dataFolder)) {
        dataFolder = QDir::homePath() + QStringLiteral("/.local/share");
    }
    return dataFolder + QStringLiteral("/vantorel");
}

QString ChosenFolder(const CommandLineOptions &options) {
    switch (options.folderChoice) {
    case FolderChoice::CurrentDirectory:
        break;
    case FolderChoice::Given:
        return options.folder;
    case FolderChoice::UserData:
        return UserDataFolder();
    }
    return QDir::currentPath();
}
