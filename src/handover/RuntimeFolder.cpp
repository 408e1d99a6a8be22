// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "handover/RuntimeFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#ifndef Q_OS_WIN
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// Finds a folder for runtime files: the system's runtime location if it passes IsPrivateFolder,
// else one below the cache location. ExistingPrivateRuntimeFolder only looks; PrivateRuntimeFolder
// asks it first and creates the cache one only when nothing is at that path. An empty string means
// no folder throughout.
QString CachedRuntimeFolder() {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    return cache.isEmpty() ? QString() : cache + QStringLiteral("/runtime");
}

} // namespace

bool IsPrivateFolder(const QString &path) {
    if (path.isEmpty()) {
        return false;
    }
#ifdef Q_OS_WIN
    // The per-user folders of Windows are guarded by their access lists.
    return QFileInfo(path).isDir();
#else
    struct stat status {};
    // lstat does not follow a link, so a link to a folder fails S_ISDIR. Mode 0755 passes, 0775
    // fails on the group's write bit.
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
           status.st_uid == ::getuid() && (status.st_mode & (S_IWGRP | S_IWOTH)) == 0;
#endif
}

QString ExistingPrivateRuntimeFolder() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (IsPrivateFolder(runtime)) {
        return runtime;
    }
    const QString own = CachedRuntimeFolder();
    return IsPrivateFolder(own) ? own : QString();
}

QString PrivateRuntimeFolder() {
    if (const QString existing = ExistingPrivateRuntimeFolder(); !existing.isEmpty()) {
        return existing;
    }
    const QString own = CachedRuntimeFolder();
    if (!own.isEmpty() && !QFileInfo::exists(own) && QDir().mkpath(own)) {
        QFile::setPermissions(own, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    // Judged by the folder's final state, whichever step above ran or failed.
    return IsPrivateFolder(own) ? own : QString();
}
