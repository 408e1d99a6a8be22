// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringView>

#include <functional>

// Tells whether a name is one of the file names that the program writes into a folder.
using OwnFileNames = std::function<bool(QStringView name)>;

// Whether the name is what an interrupted save of one of the own files leaves behind: the
// file's name, a dot and six letters that the saving picked at random from both cases.
bool IsSaveLeftoverName(QStringView name, const OwnFileNames &isOwnFileName);

// Removes the plain files of the folder (its path ends in "/") whose names are save
// leftovers. Links, folders and every other name stay, and nothing goes where the folder
// itself is a link.
void RemoveSaveLeftovers(const QString &folder, const OwnFileNames &isOwnFileName);

// Whether the name is that of an export file: "yyyy-mm-dd_hh.mm.ss ExecutedActions.txt", or a
// variant of it such as "yyyy-mm-dd_hh.mm.ss ExecutedActions (2).txt".
bool IsExportFileName(QStringView name);
