// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "texts/TextTables.h"

#include <QString>

#include <functional>

// Failures of the start-up files are told in both languages, since the language may not be
// known yet. A message box puts each language's text on a line of its own; the information
// list gets a more compact form.
enum class BilingualLayout { MessageBox, InfoLine };

// "English: " and the text in English, then "Deutsch: " and the text in German.
QString BilingualText(const std::function<QString(Language)> &textIn, BilingualLayout layout);

// The entry followed by the error number and its explanation, in both languages.
QString BilingualErrorText(Msg entry, int errorNumber, BilingualLayout layout);
