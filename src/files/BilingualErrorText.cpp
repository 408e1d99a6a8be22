#include "files/BilingualErrorText.h"

#include "files/ErrorTexts.h"

QString BilingualErrorText(Msg entry, int errorNumber, BilingualLayout layout) {
    const bool messageBox = layout == BilingualLayout::MessageBox;
    const QString afterLabel = messageBox ? QStringLiteral("\n") : QString();
    const QString between = messageBox ? QStringLiteral("\n\n") : QStringLiteral(".\n");
    const QString number = ErrorNumberText(errorNumber);
    return QStringLiteral("English: ") + afterLabel +
           TextTables::message(entry, Language::English) + number + between +
           QStringLiteral("Deutsch: ") + afterLabel + TextTables::message(entry, Language::German) +
           number;
}
