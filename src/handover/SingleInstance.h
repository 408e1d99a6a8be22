// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "handover/ChannelListener.h"
#include "handover/FolderLock.h"
#include "handover/LaterStartRequest.h"
#include "handover/PendingLaterStart.h"

#include <QObject>
#include <QStringList>

#include <functional>
#include <memory>

class HandOverChannel;
class QDeadlineTimer;
class QFileSystemWatcher;
class QTimer;

// One running program per working folder: two would overwrite each other's export files and
// settings, and each would run its own armed action. The first start holds a lock on a file
// in the folder's _Settings, which every start in that folder sees whatever its environment,
// and listens on a channel (a local socket in the user's runtime folder, whose path it notes in
// the lock file; a named pipe on Windows, named after the folder). On Linux it holds a name of
// the user's and the folder's in the abstract socket space as well, which keeps the folder its
// own when the lock file is removed or cannot be made, and on which it listens too. A later
// start in the same folder hands its request (its parsed options) to the first one and
// waits for what became of it. A lock left behind by a crash does not count; a program that no
// longer holds the folder never touches the channel of the one that does.
//
// The channel is written on the system's sockets and pipes rather than on QLocalSocket: the
// Windows Qt is built without its network module, and loading that module cost start-up time.
class SingleInstance final : public QObject {
    Q_OBJECT
public:
    // The runtime folder holds the socket, and the lock when the working folder cannot take
    // one; it must be private to the user. Without one, later starts on Linux find the lock but
    // cannot reach the program.
    SingleInstance(const QString &workingFolder, const QString &runtimeFolder,
                   QObject *parent = nullptr);
    ~SingleInstance() override;

    // Becomes the folder's running program, or finds that one runs already. Where no lock can
    // be made at all, the program runs unguarded rather than not at all.
    bool claim();
    // Whether a program runs in the folder; takes and creates nothing.
    bool findsRunningProgram() const;
    // The instance that reaches the program running in the folder, its lock looked for in the
    // folder and then in the runtime folder that exists; none when no program runs there.
    // Takes and creates nothing.
    static std::unique_ptr<SingleInstance> FindRunning(const QString &workingFolder);
    // Hands the options (encoded) to the program that runs already and waits until it has done
    // what they ask, --in counting from the moment given. Its answer, or NoAnswer when it gives
    // none in time; it then never does it. A start that can show the window says so.
    LaterStartRequest::Answer handToFirst(const QByteArray &options, qint64 issuedAt,
                                          bool showsWindow = false);
    // Where later starts reach this program: the socket file's path, or the pipe's name.
    QString channelAddress() const;

    // How long a later start waits for the answer. A start right after the first one may find
    // the lock taken before the channel listens.
    static constexpr int AnswerWaitMs = 8000;
    // Connections open at once: a few dozen serve any number of starts, each of which says all
    // in a moment.
    static constexpr qsizetype MaxConnections = 32;
    // How long this program waits for a later start's request and answer, and a later start
    // for the answer: AnswerWaitMs, unless a test waits less.
    void setAnswerWaitMs(int milliseconds) { m_answerWaitMs = milliseconds; }
    int answerWaitMs() const { return m_answerWaitMs; }
    // How soon after a change in their folders a removed or replaced lock file or socket is made
    // again: PlaceCheckMs, unless a test waits less.
    void setPlaceCheckMs(int milliseconds) { m_placeCheckMs = milliseconds; }

Q_SIGNALS:
    // A later start in the same folder asks for something; its answer goes back through it.
    void laterStartArrived(PendingLaterStart *laterStart);

private:
    static constexpr int RetryPauseMs = 50;
    // A change in the folders of the lock and the socket is looked at once the burst it came
    // in has passed.
    static constexpr int PlaceCheckMs = 200;

    // Where this folder's program listens: a path in the runtime folder, none without one; on
    // Windows a pipe named after the folder.
    static QString ChannelName(const QString &folderKey, const QString &runtimeFolder);
    // Opens the channel; the lock is held.
    void listen();
    // The listening end of the channel of that name, for the kind of channel the system has;
    // none when it cannot be opened. Each later start's connection goes to `take`.
    static ChannelListener *OpenListener(const QString &channelName, ChannelListener::Taker take,
                                         QObject *parent);
    // Serves a later start's connection, after letting the oldest idle one go once the most are
    // open; false, with the channel let go, when all of them are being answered.
    bool takeConnection(ConnectionChannel *channel, LaterStartConnection::AfterAnswer after);
    ChannelListener::Taker connectionTaker();
    // The channel to the folder's running program; none while it cannot be reached yet, once
    // the pause before the next try has passed.
    std::unique_ptr<HandOverChannel> connectToFirst(const QDeadlineTimer &deadline) const;
    // A connection read a whole frame: the request it holds goes to the program, whose answer
    // goes back through `answer`; the deadline lets the connection, and the request with it,
    // go once its start no longer waits. Bytes that are no request are answered so at once.
    void handOver(const QByteArray &frame, QObject *connection, QTimer *deadline,
                  const std::function<void(const LaterStartRequest::Answer &)> &answer);
    // claim() by the lock file, or the runtime folder's where the folder has none.
    bool claimLock();
    // Becomes the program of the lock, which it has taken: listens, notes where, and keeps both.
    void holdPlace(FolderLock &lock);
    // Takes the lock and the channel anew when a user or a cleaner removed or replaced them.
    void keepPlace();
    // Watches the folders that hold the lock and the socket, and the lock's folder's own.
    void watchPlace();
    void listenAgainIfGone();
    // The lock that the folder's running program holds, and where it listens, if one runs.
    std::optional<QString> runningProgramChannel() const;
    // Where the running program of the lock note listens: on Linux only a socket of the user's,
    // of this folder's own name, in a folder private to the user, else the folder's name; on
    // Windows the pipe named after the folder.
    std::optional<QString> reachableChannel(const std::optional<QString> &noted) const;
    // Whether this program holds the folder, so that the channel is its to make again.
    bool holdsFolder() const;
#ifdef Q_OS_LINUX
    // A name of the user's and the folder's in the system's abstract socket space, which one
    // program alone can hold, whatever its environment, and which no removal of files takes
    // away: it keeps one program per folder where the lock file is gone or cannot be made.
    // The program listens on it too. Taken, held by a program of the user's, or not to be had.
    FolderLock::Outcome takeFolderName();
    QString folderName() const;
    // The name taken is served once the folder is this program's, or let go.
    void serveFolderName();
    void letGoOfFolderName();
    int m_folderNameSocket = -1;
    ChannelListener *m_folderGuard = nullptr;
#endif

    const QString m_folderKey;
    const QString m_channelName;
    FolderLock m_folderLock;
    // Where the lock lies when the working folder cannot take one (a read-only folder).
    FolderLock m_runtimeLock;
    FolderLock *m_heldLock = nullptr;
    QTimer *m_placeCheck = nullptr;
    QFileSystemWatcher *m_placeWatch = nullptr;
    int m_answerWaitMs = AnswerWaitMs;
    int m_placeCheckMs = PlaceCheckMs;
    // The listening end of the channel, a child of this object.
    ChannelListener *m_listener = nullptr;
    // The later starts' open connections, the oldest first.
    QList<LaterStartConnection *> m_connections;
    friend class LaterStartConnection;
};
