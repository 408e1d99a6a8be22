#include "FuzzInputFile.h"
#include "countdown/ExecutedActionsRecord.h"
#include "files/FileContext.h"
#include "files/Settings.h"
#include "support/FakePlatform.h"
#include "ui/TextTables.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const FuzzInputFile file(data, size);
    TextTables texts;
    FakePlatform platform;
    qsizetype infoLines = 0;
    FileContext context{texts, platform, [&infoLines](const QString &) {
                            ++infoLines;
                        }};
    ExecutedActionsRecord record;
    Settings settings;

    ReadSettingsFile(file.path(), settings, context, record);

    // A file that exists is read, or replaced by the default file and read then.
    Require(platform.messageBoxes.isEmpty());
    Require(settings.deferredMessage.isEmpty());
    Require(infoLines == 1 || infoLines == 2);
    Require(!record.text().isEmpty());
    Require(settings.values.loopTime >= MinLoopTime && settings.values.loopTime <= MaxLoopTime);
    Require(settings.values.language == settings.values.language.trimmed());
    return 0;
}
