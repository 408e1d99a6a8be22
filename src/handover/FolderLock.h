// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

// The lock of one working folder: a lock on a file that the system lets go of when the process
// ends, however it ends. Whatever a crash, another program or a user leaves at its place (an
// empty file, other bytes, a link, a pipe) never keeps a later start out or waiting, and a link
// is never followed. The lock file is the user's own plain file, which only the user may read
// and write; another user's file there is never taken for it, nor its note believed. The
// holder notes in the file where later starts reach it.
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

    // Also takes the place anew once the file held was removed or replaced: the lock held
    // before is let go only once the new one is taken.
    Outcome tryLock();
    bool isHeld() const;
    // Whether the path still names the file whose lock is held: a user or a cleaner may have
    // removed or replaced it, and a later start would then find no lock.
    bool isInPlace() const;
    // Notes which process holds the lock and where its channel listens.
    void writeNote(const QString &channelAddress);
    const QString &path() const { return m_path; }

    // Where the program that holds the lock at the path listens, empty while it has not said
    // yet; none when no program holds it. Takes and creates nothing.
    static std::optional<QString> HolderChannel(const QString &path);

private:
    const QString m_path;
#ifdef Q_OS_WIN
    void *m_handle = nullptr;
#else
    int m_descriptor = -1;
#endif
};
