// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FuzzInputFile.h"
#include "files/Commands.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const FuzzInputFile file(data, size);
    FuzzReaderWorld world;
    ActionList actions;

    ReadCommandsFile(file.path(), actions, world.context);

    const QStringList names = actions.names();
    Require(!names.isEmpty() && names.constFirst() == BuiltInActionName);
    for (const QString &name : names) {
        const QString command = actions.FindActionCommand(name).value_or(QString());
        Require(!name.isEmpty() && name == name.trimmed() && !name.contains(QChar(0)));
        Require(!command.contains(QChar(0)));
        Require(!command.isEmpty() && command == command.trimmed() && !command.contains(u'#'));
    }
    // One line per bad file line plus the success line, or the box alone.
    Require(world.platform.messageBoxes.isEmpty() ? world.infoLines >= 1 : world.infoLines == 0);
    return 0;
}
