#pragma once

#include <QByteArray>
#include <QDir>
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
