#include "files/ExecutedActionsRecord.h"

void ExecutedActionsRecord::appendLine(const QString &timeText, const QString &text) {
    m_text += timeText + QStringLiteral(": ") + text + QLatin1Char('\n');
}

QString ExportFileName(const QString &timeText) {
    return timeText + QStringLiteral(" ExecutedActions.txt");
}
