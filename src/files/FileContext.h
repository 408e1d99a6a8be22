// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class Platform;
class TextTables;
class QString;

// What the file readers need of the program around them: the texts of the current
// language, the message boxes, and the information list.
struct FileContext {
    TextTables &texts;
    Platform &platform;
    std::function<void(const QString &)> addInfoLine;
    // The user was already told that the file's folder cannot be written; a reader then
    // shows no box of its own that promises a new file.
    bool folderAlreadyReported = false;
};
