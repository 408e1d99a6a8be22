// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Whether the folder is a real folder (no link) of this user's that no one else may write into.
bool IsPrivateFolder(const QString &path);

// Where the hand-over channel of a working folder lives, and its lock when the working folder
// cannot take one: the desktop's runtime folder when it is private to the user, else a private
// folder in the user's cache, made when missing. Empty when neither can be had: the program then
// has no channel, and never puts one into a folder that others may write into or replace.
QString PrivateRuntimeFolder();
// The same folder when it exists already; a look that makes nothing.
QString ExistingPrivateRuntimeFolder();
