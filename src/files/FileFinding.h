// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "texts/TextTables.h"

#include <QString>
#include <QStringList>

// Something a reader found beside the values it took, for the session to tell the user in the
// form it chooses: the catalog entry that says it and what fills the entry's places in turn.
struct FileFinding {
    Msg entry{};
    QStringList arguments;
    // The error number of a file that could not be read or removed; 0 for what a text held.
    int errorNumber = 0;

    bool operator==(const FileFinding &) const = default;
};

// The entry in the texts' language with its places filled all at once, so that a value taken
// from a file never fills a place of its own.
QString FindingText(const FileFinding &finding, const TextTables &texts);
