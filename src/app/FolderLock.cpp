#include "app/FolderLock.h"

#include <QFile>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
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
    // Opened for this process alone: a second opening fails while it lives, and the file goes
    // when the handle closes, with the process at the latest.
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

#else

FolderLock::~FolderLock() {
    if (m_descriptor >= 0) {
        // Removed while still held, so that no later start locks a file on its way out.
        ::unlink(QFile::encodeName(m_path).constData());
        ::close(m_descriptor);
    }
}

FolderLock::Outcome FolderLock::tryLock() {
    const QByteArray path = QFile::encodeName(m_path);
    // A few rounds at most: each ends because something at the place changed under our hands.
    for (int round = 0; round < 4; ++round) {
        const int descriptor =
            ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (descriptor < 0) {
            // A link at the place, or anything else that is no plain file, is put aside.
            if (errno == ELOOP && ::unlink(path.constData()) == 0) {
                continue;
            }
            return Outcome::Unavailable;
        }
        struct stat opened {};
        if (::fstat(descriptor, &opened) != 0 || !S_ISREG(opened.st_mode)) {
            ::close(descriptor);
            return Outcome::Unavailable;
        }
        if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
            const int error = errno;
            ::close(descriptor);
            return error == EWOULDBLOCK ? Outcome::HeldElsewhere : Outcome::Unavailable;
        }
        // The program that held it may have removed the file between our opening and locking
        // it: the lock counts only on the file that the place still names.
        struct stat named {};
        if (::stat(path.constData(), &named) != 0 || named.st_ino != opened.st_ino ||
            named.st_dev != opened.st_dev) {
            ::close(descriptor);
            continue;
        }
        // For people who look: which process holds it. Nothing reads it back.
        const QByteArray process = QByteArray::number(qint64(::getpid())) + '\n';
        if (::ftruncate(descriptor, 0) == 0) {
            [[maybe_unused]] const ssize_t written =
                ::write(descriptor, process.constData(), size_t(process.size()));
        }
        m_descriptor = descriptor;
        return Outcome::Taken;
    }
    return Outcome::Unavailable;
}

#endif
