// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FuzzInputFile.h"
#include "files/Settings.h"

#include <algorithm>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const FuzzInputFile file(data, size);
    SettingsValues values;

    const SettingsReading reading = ReadSettingsFile(file.path(), values, {});

    // A file that exists is read, or replaced by the default file and read then.
    Require(!reading.unread);
    // Each finding can be said: its entry takes the places it fills.
    TextTables texts;
    texts.selectMessages(Language::English);
    for (const FileFinding &finding : reading.findings) {
        Require(!FindingText(finding, texts).isEmpty());
    }
    Require(values.loopTime >= MinLoopTime && values.loopTime <= MaxLoopTime);
    Require(values.language == values.language.trimmed());
    // Whatever the file held, the language that closing writes back is one a user can read.
    const QString &language = values.language;
    Require(std::all_of(language.begin(), language.end(), [](QChar c) { return c.isPrint(); }));
    return 0;
}
