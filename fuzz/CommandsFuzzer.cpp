// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FuzzInputFile.h"
#include "files/Commands.h"

// Writes the fuzz input to a temporary file, has ReadCommandsFile fill a fresh action list from
// it, and aborts through Require when a name or a command breaks a promise of the reader.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const FuzzInputFile file(data, size);
    ActionList actions;

    const CommandsReading reading = ReadCommandsFile(file.path(), actions);

    const QStringList names = actions.names();
    Require(!names.isEmpty() && names.constFirst() == BuiltInActionName);
    for (const QString &name : names) {
        // A listed name without a command becomes an empty string here, so the non-empty check
        // below catches it.
        const QString command = actions.FindActionCommand(name).value_or(QString());
        Require(!name.isEmpty() && name == name.trimmed() && !name.contains(QChar(0)));
        Require(!command.contains(QChar(0)));
        Require(!command.isEmpty() && command == command.trimmed() && !command.contains(u'#'));
    }
    // The actions of a file that was read, or the failure alone.
    Require(reading.read ? !reading.unread : reading.findings.isEmpty() && names.size() == 1);
    return 0;
}
