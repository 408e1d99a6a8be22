// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FuzzInputFile.h"
#include "files/ExecutedActionsRecord.h"
#include "files/Settings.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const FuzzInputFile file(data, size);
    FuzzReaderWorld world;
    ExecutedActionsRecord record;
    Settings settings;

    ReadSettingsFile(file.path(), settings, world.context, record);

    // A file that exists is read, or replaced by the default file and read then.
    Require(world.platform.messageBoxes.isEmpty());
    Require(settings.deferredMessage.isEmpty());
    // The success line, the default file's before it, and one for each value that was replaced.
    Require(world.infoLines >= 1);
    Require(!record.text().isEmpty());
    Require(settings.values.loopTime >= MinLoopTime && settings.values.loopTime <= MaxLoopTime);
    Require(settings.values.language == settings.values.language.trimmed());
    // Whatever the file held, the language that closing writes back is one a user can read.
    const QString &language = settings.values.language;
    Require(std::all_of(language.begin(), language.end(), [](QChar c) { return c.isPrint(); }));
    return 0;
}
