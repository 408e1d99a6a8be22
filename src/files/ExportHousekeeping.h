// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "files/FileFinding.h"

#include <QDate>
#include <QList>
#include <QString>

#include <functional>

// Export files are kept for 56 days; older ones count as outdated.
inline constexpr int ExportKeepDays = 56;

// Whether the name is an export file's whose date lies more than ExportKeepDays days before
// today. A day beyond the end of its month counts on into the next month. Names of any other
// shape, a user's dated files among them, are never outdated.
bool IsOutdatedExportName(const QString &name, const QDate &today);

// Removes a file; returns 0, or the error number of the failure.
using FileRemover = std::function<int(const QString &path)>;
int RemoveFileReportingErrno(const QString &path);

struct ExportRemoval {
    int removed = 0;
    // Each file that could not be deleted: CouldNotDelete with its name and the error number.
    QList<FileFinding> failures;
};

// Deletes the outdated ".txt" files of the export folder (its path ends in "/"); none where the
// folder is a link.
ExportRemoval RemoveOutdatedExports(const QString &exportFolder, const QDate &today,
                                    const FileRemover &remove = RemoveFileReportingErrno);
