#include "FuzzInputFile.h"
#include "files/Commands.h"
#include "files/FileContext.h"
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
    ActionList actions;

    ReadCommandsFile(file.path(), actions, context);

    const QStringList names = actions.names();
    Require(!names.isEmpty() && names.constFirst() == BuiltInActionName);
    for (const QString &name : names) {
        const QString command = actions.FindActionCommand(name).value_or(QString());
        Require(!name.isEmpty() && name == name.trimmed());
        Require(!command.isEmpty() && command == command.trimmed() && !command.contains(u'#'));
    }
    // One line per bad file line plus the success line, or the box alone.
    Require(platform.messageBoxes.isEmpty() ? infoLines >= 1 : infoLines == 0);
    return 0;
}
