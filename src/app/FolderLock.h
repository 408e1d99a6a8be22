#pragma once

#include <QString>

// The lock of one working folder: a lock on a file that the system lets go of when the process
// ends, however it ends. Nothing written in the file counts, so whatever a crash, another
// program or a user leaves at its place (an empty file, other bytes, a link) never keeps a
// later start out, and a link is never followed.
class FolderLock {
public:
    enum class Outcome {
        Taken,
        HeldElsewhere,
        Unavailable, // no lock can be made at that place at all
    };

    explicit FolderLock(const QString &path);
    ~FolderLock();
    FolderLock(const FolderLock &) = delete;
    FolderLock &operator=(const FolderLock &) = delete;

    Outcome tryLock();

private:
    const QString m_path;
#ifdef Q_OS_WIN
    void *m_handle = nullptr;
#else
    int m_descriptor = -1;
#endif
};
