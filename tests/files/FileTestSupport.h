// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "files/FileFinding.h"
#include "support/SystemForms.h"
#include "support/TestFiles.h"
#include "texts/TextTables.h"

#include <QByteArray>
#include <QFile>
#include <QStringList>

#include <cerrno>

// Opening a folder as a file, and a path that leads through a plain file: Windows refuses
// the first and finds nothing at the second.
#ifdef Q_OS_WIN
inline constexpr int FolderAsFileError = EACCES;
inline constexpr int PathThroughFileError = ENOENT;
#else
inline constexpr int FolderAsFileError = EISDIR;
inline constexpr int PathThroughFileError = ENOTDIR;
#endif

// The findings as the information list says them in the language.
inline QStringList FindingTexts(const QList<FileFinding> &findings, Language language) {
    TextTables texts;
    texts.selectMessages(language);
    QStringList lines;
    for (const FileFinding &finding : findings) {
        lines.append(FindingText(finding, texts));
    }
    return lines;
}

inline bool WriteBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The whole file, or a null array when it cannot be read.
inline QString EnglishText(Msg entry) {
    return TextTables::message(entry, Language::English);
}

inline QString GermanText(Msg entry) {
    return TextTables::message(entry, Language::German);
}
