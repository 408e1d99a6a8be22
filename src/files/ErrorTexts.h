// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "texts/TextTables.h"

#include <QString>

// The C library's error number with the system's explanation of it, for example
// "13 (Permission denied)".
QString ErrorNumberText(int errorNumber);

// An information line about a file that could not be handled: the entry, the file, then the
// error number and its explanation, in the current language.
QString FileErrorLine(const TextTables &texts, Msg entry, const QString &file, int errorNumber);
