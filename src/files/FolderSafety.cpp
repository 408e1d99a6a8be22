// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "files/FolderSafety.h"

#include "files/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>

#ifdef Q_OS_WIN
#include <qt_windows.h>

#include <aclapi.h>
#else
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// What the program reads, writes or runs from, below the working folder.
QStringList OwnEntries(const Paths &paths) {
    return {paths.exportFolder.chopped(1),
            paths.helpFolder.chopped(1),
            paths.settingsFolder.chopped(1),
            paths.commandsFolder.chopped(1),
            paths.settingsFile,
            paths.commandsFile,
            paths.lockFile};
}

QString LinkFlaw(const QString &path) {
    return QStringLiteral("%1 is a link to %2, where others may decide what it holds")
        .arg(QDir::toNativeSeparators(path),
             QDir::toNativeSeparators(QFileInfo(path).symLinkTarget()));
}

#ifdef Q_OS_WIN

// Whether the entry belongs to the user, to the system or to its administrators; true where the
// system cannot tell.
bool IsOwnedByUserOrSystem(const QString &path) {
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (::GetNamedSecurityInfoW(reinterpret_cast<const wchar_t *>(path.utf16()), SE_FILE_OBJECT,
                                OWNER_SECURITY_INFORMATION, &owner, nullptr, nullptr, nullptr,
                                &descriptor) != ERROR_SUCCESS) {
        return true;
    }
    bool owned = ::IsWellKnownSid(owner, WinLocalSystemSid) ||
                 ::IsWellKnownSid(owner, WinBuiltinAdministratorsSid);
    HANDLE token = nullptr;
    if (!owned && ::OpenProcessToken(::GetCurrentProcess(), TOKEN_QUERY, &token)) {
        DWORD size = 0;
        ::GetTokenInformation(token, TokenUser, nullptr, 0, &size);
        QByteArray user(qsizetype(size), '\0');
        owned = size == 0 || !::GetTokenInformation(token, TokenUser, user.data(), size, &size) ||
                ::EqualSid(owner, reinterpret_cast<TOKEN_USER *>(user.data())->User.Sid);
        ::CloseHandle(token);
    }
    ::LocalFree(descriptor);
    return owned;
}

// Windows guards the user's folders by their access lists; what is left to see is a link that
// leads the program's files elsewhere, and an owner who is someone else.
QString FlawOf(const QString &path, bool isWorkingFolder) {
    const QFileInfo entry(path);
    if (!entry.exists() && !entry.isSymLink()) {
        return {};
    }
    if (!isWorkingFolder && (entry.isSymbolicLink() || entry.isJunction())) {
        return LinkFlaw(path);
    }
    if (!IsOwnedByUserOrSystem(path)) {
        return QStringLiteral("%1 belongs to another user").arg(QDir::toNativeSeparators(path));
    }
    return {};
}

#else

QString UserName(uid_t user) {
    const passwd *account = ::getpwuid(user);
    return account ? QString::fromLocal8Bit(account->pw_name) : QString::number(user);
}

QString GroupName(gid_t group) {
    const struct group *entry = ::getgrgid(group);
    return entry ? QString::fromLocal8Bit(entry->gr_name) : QString::number(group);
}

// Whether the user alone belongs to the group, as to the group of one's own that many systems
// give each account: a file that such a group may write is the user's alone to write.
bool IsPrivateGroupOf(gid_t group, uid_t user) {
    const passwd *account = ::getpwuid(user);
    if (!account) {
        return false;
    }
    const QByteArray userName = account->pw_name;
    bool userBelongs = account->pw_gid == group;
    const struct group *entry = ::getgrgid(group);
    if (!entry) {
        return false;
    }
    for (char **member = entry->gr_mem; *member; ++member) {
        if (userName != *member) {
            return false;
        }
        userBelongs = true;
    }
    bool othersBelong = false;
    ::setpwent();
    while (const passwd *other = ::getpwent()) {
        if (other->pw_gid == group && other->pw_uid != user) {
            othersBelong = true;
            break;
        }
    }
    ::endpwent();
    return userBelongs && !othersBelong;
}

QString FlawOf(const QString &path, bool isWorkingFolder) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    // The working folder may be reached through a link; the program then works in the folder it
    // leads to.
    if ((isWorkingFolder ? ::stat(name.constData(), &status)
                         : ::lstat(name.constData(), &status)) != 0) {
        return {};
    }
    const QString shown = QDir::toNativeSeparators(path);
    if (S_ISLNK(status.st_mode)) {
        return LinkFlaw(path);
    }
    if (status.st_uid != ::getuid() && status.st_uid != 0) {
        return QStringLiteral("%1 belongs to the user %2").arg(shown, UserName(status.st_uid));
    }
    if ((status.st_mode & S_IWOTH) != 0) {
        return QStringLiteral("%1 may be changed by every user").arg(shown);
    }
    if ((status.st_mode & S_IWGRP) != 0 && !IsPrivateGroupOf(status.st_gid, ::getuid())) {
        return QStringLiteral("%1 may be changed by the other members of the group %2")
            .arg(shown, GroupName(status.st_gid));
    }
    return {};
}

#endif

} // namespace

QString WorkingFolderRefusal(const QString &workingFolder) {
    if (workingFolder.isEmpty()) {
        return {};
    }
    const QString folder = QFileInfo(workingFolder).absoluteFilePath();
    QStringList flaws;
    if (const QString flaw = FlawOf(folder, true); !flaw.isEmpty()) {
        flaws.append(flaw);
    }
    for (const QString &entry : OwnEntries(BuildPaths(folder))) {
        if (const QString flaw = FlawOf(entry, false); !flaw.isEmpty()) {
            flaws.append(flaw);
        }
    }
    if (flaws.isEmpty()) {
        return {};
    }
    return QStringLiteral("Vantorel does not work in %1, since it runs the commands it finds "
                          "there and keeps its settings there, and others could change them:\n"
                          "  %2\n"
                          "Use a folder that is yours and that only you can change, without "
                          "links to elsewhere in it (--user-folder gives one).")
        .arg(QDir::toNativeSeparators(folder), flaws.join(QStringLiteral(";\n  ")));
}
