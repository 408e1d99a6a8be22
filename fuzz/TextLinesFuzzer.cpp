// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "FuzzInputFile.h"
#include "files/TextFile.h"

#include <QChar>

#include <cerrno>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const FuzzInputFile file(data, size);
    QStringList lines;
    const int count = ReadTextLines(file.path(), lines);
    if (count < 0) {
        // Only a big-endian mark keeps an existing plain file from being read.
        Require(count == -EINVAL && size >= 2 && data[0] == 0xFE && data[1] == 0xFF);
        Require(lines.isEmpty());
        return 0;
    }
    Require(count == lines.size());
    for (const QString &line : std::as_const(lines)) {
        // Line ends and Ctrl+Z never reach a line.
        Require(!line.contains(u'\n') && !line.contains(QChar(0x1A)));
    }
    return 0;
}
