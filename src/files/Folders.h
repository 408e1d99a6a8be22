// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>

// A folder of the program that it cannot write into, and the error number that says why.
struct FolderFailure {
    QString folder;
    int errorNumber;
};

// Creates the folder (its path ends in "/") when nothing of its name exists; anything else of
// that name counts as present. Returns 0 when files can be created in the folder, else the
// error number that says why not.
int PrepareFolder(const QString &folder);

// The text of the one warning box about folders that cannot be used: each folder with its
// reason, first in English, then in German, since the language may not be known yet.
QString UnusableFoldersText(const QList<FolderFailure> &failures);
