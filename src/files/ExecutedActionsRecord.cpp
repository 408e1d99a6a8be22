// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/ExecutedActionsRecord.h"

// Gathers the log in one string, a line per entry, and builds the names of its export files.
void ExecutedActionsRecord::appendLine(const QString &timeText, const QString &text) {
    m_text += timeText + QStringLiteral(": ") + text + QLatin1Char('\n');
}

QString ExportFileName(const QString &timeText, int variant) {
    // Variant 1 stays unnumbered; variant 2 gives " ExecutedActions (2).txt" behind the time.
    const QString number = variant > 1 ? QStringLiteral(" (%1)").arg(variant) : QString();
    return timeText + QStringLiteral(" ExecutedActions") + number + QStringLiteral(".txt");
}
