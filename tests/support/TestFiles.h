// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QStringList>

// The whole content of a file; empty when it cannot be read.
inline QByteArray ReadWholeFile(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The names in a folder, sorted by name: its files, or whatever the filters take.
inline QStringList FolderEntries(const QString &folder,
                                 QDir::Filters filters = QDir::Files | QDir::Hidden) {
    return QDir(folder).entryList(filters | QDir::NoDotAndDotDot, QDir::Name);
}

// Every file and folder below the folder, with the bytes of each file: what a test compares to
// show that nothing was created or changed.
inline QStringList FolderContent(const QString &folder) {
    QStringList content;
    QDirIterator entries(folder,
                         QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                         QDirIterator::Subdirectories);
    while (entries.hasNext()) {
        const QString path = entries.next();
        content.append(path + u' ' + QString::fromLatin1(ReadWholeFile(path).toHex()));
    }
    content.sort();
    return content;
}
