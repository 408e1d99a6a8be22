// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/SaveLeftovers.h"

#include "files/TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>

namespace {

constexpr qsizetype RandomPartLength = 6;

bool IsAsciiLower(QChar c) {
    return c >= u'a' && c <= u'z';
}

bool IsAsciiUpper(QChar c) {
    return c >= u'A' && c <= u'Z';
}

// The saving draws each letter from both cases. A word a user typed (backup, BACKUP, Backup)
// keeps to one case after its first letter and stays; the rare leftover that happens to look
// like such a word stays as well, which costs no more than its few bytes.
bool LooksRandom(QStringView letters) {
    const auto isLetter = [](QChar c) {
        return IsAsciiLower(c) || IsAsciiUpper(c);
    };
    return letters.size() == RandomPartLength &&
           std::all_of(letters.begin(), letters.end(), isLetter) &&
           std::any_of(letters.begin(), letters.end(), IsAsciiLower) &&
           std::any_of(letters.begin() + 1, letters.end(), IsAsciiUpper);
}

} // namespace

bool IsSaveLeftoverName(QStringView name, const OwnFileNames &isOwnFileName) {
    const qsizetype dot = name.size() - RandomPartLength - 1;
    return dot > 0 && name[dot] == u'.' && LooksRandom(name.sliced(dot + 1)) &&
           isOwnFileName(name.first(dot));
}

void RemoveSaveLeftovers(const QString &folder, const OwnFileNames &isOwnFileName) {
    // What a link leads to is not the program's own folder.
    if (QFileInfo(folder.chopped(1)).isSymLink()) {
        return;
    }
    QStringList names;
    ListFolderFiles(folder, QStringLiteral(".*"), names);
    for (const QString &name : std::as_const(names)) {
        const QString path = folder + name;
        // One that cannot be removed is tried again at the next start.
        if (IsSaveLeftoverName(name, isOwnFileName) && !QFileInfo(path).isSymLink()) {
            QFile::remove(path);
        }
    }
}

bool IsExportFileName(QStringView name) {
    static const QRegularExpression exportName(QStringLiteral(
        "\\A[0-9]{4}-[0-9]{2}-[0-9]{2}_[0-9]{2}\\.[0-9]{2}\\.[0-9]{2} ExecutedActions"
        "( \\([0-9]+\\))?\\.txt\\z"));
    return exportName.match(name).hasMatch();
}
