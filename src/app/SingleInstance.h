#pragma once

#include "app/FolderLock.h"

#include <QObject>
#include <QStringList>

#ifdef Q_OS_WIN
class PipeListener;
class PipeConnection;
#else
class SocketListener;
class SocketConnection;
#endif

// One running program per working folder: two would overwrite each other's export files and
// settings. The first start holds a lock file and listens on a channel (a local socket; a
// named pipe on Windows), both named after the folder; a later start in the same folder hands
// its request (its command-line arguments) to the first one and ends. A lock left behind by a
// crash does not count.
class SingleInstance final : public QObject {
    Q_OBJECT
public:
    // The runtime folder holds the lock and the socket (on Windows it names the pipe); it must
    // be private to the user. Without one the program runs unguarded.
    SingleInstance(const QString &workingFolder, const QString &runtimeFolder,
                   QObject *parent = nullptr);
    ~SingleInstance() override;

    // Becomes the folder's running program, or finds that one runs already. Where no lock can
    // be made at all, the program runs unguarded rather than not at all.
    bool claim();
    // Hands the arguments to the program that runs already and waits until it has done what
    // they ask; false when it does not answer.
    bool handToFirst(const QStringList &arguments);
    // Where later starts reach the first program: the socket file's path, or the pipe's name.
    QString channelAddress() const;

Q_SIGNALS:
    // A later start in the same folder asked for something.
    void requestReceived(const QStringList &arguments);

private:
    // A start right after the first one may find the lock taken before the channel listens.
    static constexpr int AnswerWaitMs = 5000;
    static constexpr int RetryPauseMs = 50;
    // A request is done only while its later start has this long left to take the answer.
    static constexpr int AnswerMarginMs = 1000;

    // Whether a request whose later start waits until the deadline may still be done.
    static bool StillAwaited(qint64 answerDeadline);

    // Opens the channel; the lock is held.
    void listen();

    const QString m_runtimeFolder;
    const QString m_channelName;
    FolderLock m_lock;
    // The listening end of the channel: a child of this object that uses the constants and
    // helpers above.
#ifdef Q_OS_WIN
    friend class PipeListener;
    friend class PipeConnection;
#else
    friend class SocketListener;
    friend class SocketConnection;
#endif
};
