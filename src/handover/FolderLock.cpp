// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "handover/FolderLock.h"

#include <QFile>

#include <algorithm>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

FolderLock::FolderLock(const QString &path) : m_path(path) {}

#ifdef Q_OS_WIN

FolderLock::~FolderLock() {
    if (m_handle) {
        ::CloseHandle(m_handle);
    }
}

FolderLock::Outcome FolderLock::tryLock() {
    if (m_handle) {
        return Outcome::Taken;
    }
    // Opened for this process alone: a second opening fails while it lives, nobody can remove
    // or replace the file meanwhile, and it goes when the handle closes, with the process at
    // the latest.
    const HANDLE handle =
        ::CreateFileW(reinterpret_cast<const wchar_t *>(m_path.utf16()), GENERIC_WRITE, 0, nullptr,
                      OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return ::GetLastError() == ERROR_SHARING_VIOLATION ? Outcome::HeldElsewhere
                                                           : Outcome::Unavailable;
    }
    m_handle = handle;
    return Outcome::Taken;
}

bool FolderLock::isHeld() const {
    return m_handle != nullptr;
}

bool FolderLock::isInPlace() const {
    return isHeld();
}

// Nobody else can read the file while it is held: later starts find the pipe by the folder.
void FolderLock::writeNote(const QString &) {}

std::optional<QString> FolderLock::HolderChannel(const QString &path) {
    const HANDLE handle = ::CreateFileW(reinterpret_cast<const wchar_t *>(path.utf16()),
                                        GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                        OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle != INVALID_HANDLE_VALUE) {
        ::CloseHandle(handle);
        return std::nullopt;
    }
    if (::GetLastError() != ERROR_SHARING_VIOLATION) {
        return std::nullopt;
    }
    return QString();
}

#else

namespace {

// An open file description's lock: unlike a process's record lock, closing another descriptor
// of the same file does not let it go, and unlike flock() another process can test it without
// taking it, so a look at the lock never keeps a start from taking it.
struct flock WholeFile(short type) {
    struct flock range {};
    range.l_type = type;
    range.l_whence = SEEK_SET;
    return range;
}

bool SameFile(const struct stat &one, const struct stat &other) {
    return one.st_ino == other.st_ino && one.st_dev == other.st_dev;
}

} // namespace

FolderLock::~FolderLock() {
    if (m_descriptor >= 0) {
        // Removed while still held, so that no later start locks a file on its way out; a file
        // that took its place belongs to someone else.
        if (isInPlace()) {
            ::unlink(QFile::encodeName(m_path).constData());
        }
        ::close(m_descriptor);
    }
}

FolderLock::Outcome FolderLock::tryLock() {
    if (isInPlace()) {
        return Outcome::Taken;
    }
    const QByteArray path = QFile::encodeName(m_path);
    // A few rounds at most: each ends because something at the place changed under our hands.
    for (int round = 0; round < 4; ++round) {
        // Never waits: a pipe at the place must not hold the start up.
        const int descriptor =
            ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
        if (descriptor < 0) {
            // A link at the place is put aside.
            if (errno == ELOOP && ::unlink(path.constData()) == 0) {
                continue;
            }
            return Outcome::Unavailable;
        }
        struct stat opened {};
        if (::fstat(descriptor, &opened) != 0) {
            ::close(descriptor);
            return Outcome::Unavailable;
        }
        // A pipe, a device or a socket at the place is put aside as a link is; another user's
        // file is left alone, and never taken for the lock.
        if (!S_ISREG(opened.st_mode) || opened.st_uid != ::getuid()) {
            ::close(descriptor);
            if (!S_ISREG(opened.st_mode) && opened.st_uid == ::getuid() &&
                ::unlink(path.constData()) == 0) {
                continue;
            }
            return Outcome::Unavailable;
        }
        // The note is the user's alone to write, and to read.
        if ((opened.st_mode & 07777) != 0600) {
            ::fchmod(descriptor, 0600);
        }
        struct flock lock = WholeFile(F_WRLCK);
        if (::fcntl(descriptor, F_OFD_SETLK, &lock) != 0) {
            const int error = errno;
            ::close(descriptor);
            return error == EAGAIN || error == EACCES ? Outcome::HeldElsewhere
                                                      : Outcome::Unavailable;
        }
        // The program that held it may have removed the file between our opening and locking
        // it: the lock counts only on the file that the place still names.
        struct stat named {};
        if (::stat(path.constData(), &named) != 0 || !SameFile(named, opened)) {
            ::close(descriptor);
            continue;
        }
        if (m_descriptor >= 0) {
            ::close(m_descriptor);
        }
        m_descriptor = descriptor;
        return Outcome::Taken;
    }
    return Outcome::Unavailable;
}

bool FolderLock::isHeld() const {
    return m_descriptor >= 0;
}

bool FolderLock::isInPlace() const {
    struct stat held {};
    struct stat named {};
    return isHeld() && ::fstat(m_descriptor, &held) == 0 &&
           ::lstat(QFile::encodeName(m_path).constData(), &named) == 0 && SameFile(held, named);
}

void FolderLock::writeNote(const QString &channelAddress) {
    if (!isHeld()) {
        return;
    }
    // One write, so that a reader finds the whole note or none.
    const QByteArray note =
        QByteArray::number(qint64(::getpid())) + '\n' + QFile::encodeName(channelAddress) + '\n';
    if (::ftruncate(m_descriptor, 0) == 0) {
        [[maybe_unused]] const ssize_t written =
            ::pwrite(m_descriptor, note.constData(), size_t(note.size()), 0);
    }
}

std::optional<QString> FolderLock::HolderChannel(const QString &path) {
    // Without O_NONBLOCK the opening of a pipe at the place would wait for a writer for good.
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
    if (descriptor < 0) {
        return std::nullopt;
    }
    // Only the user's own lock file is a note of the user's program.
    struct stat opened {};
    if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode) ||
        opened.st_uid != ::getuid()) {
        ::close(descriptor);
        return std::nullopt;
    }
    struct flock lock = WholeFile(F_WRLCK);
    std::optional<QString> channel;
    if (::fcntl(descriptor, F_OFD_GETLK, &lock) == 0 && lock.l_type != F_UNLCK) {
        char note[4096];
        const ssize_t count = ::pread(descriptor, note, sizeof note, 0);
        const QList<QByteArray> lines = QByteArray(note, std::max<ssize_t>(count, 0)).split('\n');
        // Complete once its second line is ended.
        channel = lines.size() > 2 ? QFile::decodeName(lines.at(1)) : QString();
    }
    ::close(descriptor);
    return channel;
}

#endif
