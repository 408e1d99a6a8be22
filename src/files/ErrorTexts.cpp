// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/ErrorTexts.h"

#include "datetime/NumberText.h"

#include <cstring>

QString ErrorNumberText(int errorNumber) {
    // The explanation comes in the language of the system's locale.
    return NumberText(errorNumber, 0) + QStringLiteral(" (") +
           QString::fromLocal8Bit(std::strerror(errorNumber)) + u')';
}

QString FileErrorLine(const TextTables &texts, Msg entry, const QString &file, int errorNumber) {
    return texts.message(entry) + file + QStringLiteral(". ") + texts.message(Msg::ErrorCodeWas) +
           ErrorNumberText(errorNumber) + u'.';
}
