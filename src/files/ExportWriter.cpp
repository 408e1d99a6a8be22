// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/ExportWriter.h"

#include "files/ExecutedActionsRecord.h"
#include "files/TextFile.h"

#include <cerrno>

// Creates an export under the first variant name not taken, and remembers its path by time so that
// a later write for that time replaces it.
ExportWriter::Written ExportWriter::write(const QString &time, const QString &text) {
    if (const auto own = m_ownExports.constFind(time); own != m_ownExports.cend()) {
        return {*own, WriteTextFile(*own, text)};
    }
    Written written;
    for (int variant = 1; variant <= MaxVariants; ++variant) {
        written.path = m_folder + ExportFileName(time, variant);
        written.error = WriteNewTextFile(written.path, text);
        // Any other error ends the search at once; with all 100 names taken, EEXIST is returned.
        if (written.error != EEXIST) {
            break;
        }
    }
    if (written.error == 0) {
        m_ownExports.insert(time, written.path);
    }
    return written;
}
