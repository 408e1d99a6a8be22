// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/Folders.h"

#include "files/BilingualErrorText.h"
#include "files/ErrorTexts.h"
#include "texts/TextTables.h"

#include <QFile>
#include <QStringList>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#ifdef Q_OS_WIN
#include <direct.h>
#include <io.h>
#endif

#ifdef Q_OS_WIN
int PrepareFolder(const QString &folder) {
    // Wide paths reach names outside the ANSI code page; the status follows a link.
    const std::wstring path = folder.chopped(1).toStdWString();
    struct _stat64 status {};
    if (::_wstat64(path.c_str(), &status) != 0) {
        if (errno != ENOENT || ::_wmkdir(path.c_str()) != 0 ||
            ::_wstat64(path.c_str(), &status) != 0) {
            return errno;
        }
    }
    if ((status.st_mode & _S_IFMT) != _S_IFDIR) {
        return ENOTDIR;
    }
    // This sees the read-only attribute alone; a refusal by the folder's access list shows
    // at the first write into it.
    constexpr int WriteAccess = 2;
    return ::_waccess(path.c_str(), WriteAccess) == 0 ? 0 : errno;
}
#else
int PrepareFolder(const QString &folder) {
    const QByteArray path = QFile::encodeName(folder.chopped(1));
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0) {
        // Nobody else may write into it: the program would refuse it at its next start.
        if (errno != ENOENT || ::mkdir(path.constData(), 0755) != 0) {
            return errno;
        }
    }
    // A link to a folder serves; one that leads nowhere does not.
    if (::stat(path.constData(), &status) != 0) {
        return errno;
    }
    if (!S_ISDIR(status.st_mode)) {
        return ENOTDIR;
    }
    return ::access(path.constData(), W_OK | X_OK) == 0 ? 0 : errno;
}
#endif

QString UnusableFoldersText(const QList<FolderFailure> &failures) {
    return BilingualText(
        [&failures](Language language) {
            QStringList sentences;
            for (const FolderFailure &failure : failures) {
                sentences.append(
                    TextTables::message(Msg::FolderUnusable, language)
                        .arg(failure.folder.chopped(1), ErrorNumberText(failure.errorNumber)));
            }
            return sentences.join(u'\n');
        },
        BilingualLayout::MessageBox);
}
