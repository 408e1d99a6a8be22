// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/ActionCheck.h"

#include "files/Commands.h"
#include "files/Paths.h"

#include <QFileInfo>

#include <optional>

using namespace Qt::Literals::StringLiterals;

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
    QString refusal = u"--action: there is no action \"%1\" in %2. "_s.arg(actionName, folder);
    refusal += QFileInfo::exists(commandsFile)
                   ? u"Its actions are:"_s
                   : u"It has no commands file yet; the actions of a new one are:"_s;
    for (const QString &name : actions->names()) {
        refusal += u"\n  "_s + name;
    }
    return refusal;
}
