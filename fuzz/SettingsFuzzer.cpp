#include "FuzzInputFile.h"
#include "files/ExecutedActionsRecord.h"
#include "files/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const FuzzInputFile file(data, size);
    FuzzReaderWorld world;
    ExecutedActionsRecord record;
    Settings settings;

    ReadSettingsFile(file.path(), settings, world.context, record);

    // A file that exists is read, or replaced by the default file and read then.
    Require(world.platform.messageBoxes.isEmpty());
    Require(settings.deferredMessage.isEmpty());
    Require(world.infoLines == 1 || world.infoLines == 2);
    Require(!record.text().isEmpty());
    Require(settings.values.loopTime >= MinLoopTime && settings.values.loopTime <= MaxLoopTime);
    Require(settings.values.language == settings.values.language.trimmed());
    return 0;
}
