// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// Why a start cannot select the action it names, in the words of the command line: the folder
// has no action of that name, compared exactly. The actions of its commands file follow, or
// those a new file would have where it has none yet.
QString UnknownActionText(const QString &actionName, const QString &folder,
                          const QStringList &actions, bool commandsFileThere);
