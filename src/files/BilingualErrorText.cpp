// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/BilingualErrorText.h"

#include "files/ErrorTexts.h"

// Asks the given function for its text once per language and joins both under fixed labels; an
// error's number text follows each.
QString BilingualText(const std::function<QString(Language)> &textIn, BilingualLayout layout) {
    const bool messageBox = layout == BilingualLayout::MessageBox;
    const QString afterLabel = messageBox ? QStringLiteral("\n") : QString();
    // For an information line, texts A and B give "English: A.", then "Deutsch: B" with no final
    // stop.
    const QString between = messageBox ? QStringLiteral("\n\n") : QStringLiteral(".\n");
    return QStringLiteral("English: ") + afterLabel + textIn(Language::English) + between +
           QStringLiteral("Deutsch: ") + afterLabel + textIn(Language::German);
}

QString BilingualErrorText(Msg entry, int errorNumber, BilingualLayout layout) {
    // The explanation follows the system's locale, so both languages share it.
    const QString number = ErrorNumberText(errorNumber);
    return BilingualText(
        [entry, &number](Language language) {
            return TextTables::message(entry, language) + number;
        },
        layout);
}
