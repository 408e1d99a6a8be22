// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QString>

// Writes the record of a run into export files named for the second they are written. A second
// may see several exports of this run: the later, fuller record takes the earlier one's place.
// A name that something else holds is never written over, nor through: the next variant of the
// name is taken instead.
class ExportWriter {
public:
    explicit ExportWriter(const QString &folder) : m_folder(folder) {}

    struct Written {
        QString path;
        int error = 0; // 0, or the error number of the failure
    };
    // Writes the text as the export file of the second that `time` ("2024-03-05 15:30:00") names.
    Written write(const QString &time, const QString &text);

    static constexpr int MaxVariants = 100;

private:
    const QString m_folder;
    // The export files this run wrote, by the second they stand for.
    QHash<QString, QString> m_ownExports;
};
