// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ActionCheck.h"

#include "files/Commands.h"
#include "files/Paths.h"
#include "session/UnknownAction.h"

#include <QFileInfo>

#include <optional>

QString UnknownActionRefusal(const QString &actionName, const QString &workingFolder) {
    if (actionName.isEmpty() || workingFolder.isEmpty()) {
        return {};
    }
    const QString folder = QFileInfo(workingFolder).absoluteFilePath();
    const QString commandsFile = BuildPaths(folder).commandsFile;
    const std::optional<ActionList> actions = ActionsToBeRead(commandsFile);
    // Whether the system offers its own actions, the running program finds out.
    if (!actions || actions->FindActionCommand(actionName) || SystemActionNamed(actionName)) {
        return {};
    }
    return UnknownActionText(actionName, folder, actions->names(), QFileInfo::exists(commandsFile));
}
