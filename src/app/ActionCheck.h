// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Why a start that runs its request itself cannot select the action it names: the working
// folder has no action of that name, compared exactly, as the session compares it. Empty when
// it has, when no action is named, and when the commands file is there but cannot be read: the
// program reports that itself once it runs. The folder and its files are only read. A program
// that runs in the folder checks a later start's action itself.
QString UnknownActionRefusal(const QString &actionName, const QString &workingFolder);
