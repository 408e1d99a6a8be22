// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QTemporaryFile>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

// The fuzz input as a file on disk, for readers that take a path. The file goes with it.
class FuzzInputFile {
public:
    FuzzInputFile(const std::uint8_t *data, std::size_t size) {
        if (!m_file.open() ||
            m_file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size)) !=
                static_cast<qint64>(size)) {
            std::abort();
        }
        m_file.close();
    }

    QString path() const { return m_file.fileName(); }

private:
    QTemporaryFile m_file;
};

// A broken promise of the code under test counts as a crash.
inline void Require(bool holds) {
    if (!holds) {
        std::abort();
    }
}
