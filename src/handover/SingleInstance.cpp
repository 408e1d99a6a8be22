// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "handover/SingleInstance.h"

#include "handover/ExitStatus.h"
#include "handover/HandOverChannel.h"
#include "handover/RuntimeFolder.h"

#include "files/Folders.h"
#include "files/Paths.h"

#include <QCryptographicHash>

#include <QDateTime>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QTimer>

#include <algorithm>

#ifdef Q_OS_WIN
#include <qt_windows.h>
#endif

namespace {

#ifdef Q_OS_WIN
// The folder's identity on its volume, which every path to it shares: Windows (and Wine, for a
// folder reached through a Unix link) may not resolve a link into the path it leads to.
QString FolderIdentity(const QString &folder) {
    const HANDLE handle =
        ::CreateFileW(reinterpret_cast<const wchar_t *>(folder.utf16()), FILE_READ_ATTRIBUTES,
                      FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                      OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        return {};
    }
    BY_HANDLE_FILE_INFORMATION information{};
    const bool known = ::GetFileInformationByHandle(handle, &information) != 0;
    ::CloseHandle(handle);
    return known ? QStringLiteral("%1:%2:%3")
                       .arg(information.dwVolumeSerialNumber)
                       .arg(information.nFileIndexHigh)
                       .arg(information.nFileIndexLow)
                 : QString();
}
#endif

// The same folder reached by another path (a link, a trailing slash, other case on Windows) is
// the same folder.
QString FolderKey(const QString &workingFolder) {
#ifdef Q_OS_WIN
    QString folder = FolderIdentity(workingFolder);
    if (folder.isEmpty()) {
        const QString canonical = QFileInfo(workingFolder).canonicalFilePath();
        folder = (canonical.isEmpty() ? QDir::cleanPath(workingFolder) : canonical).toLower();
    }
#else
    const QString canonical = QFileInfo(workingFolder).canonicalFilePath();
    const QString folder = canonical.isEmpty() ? QDir::cleanPath(workingFolder) : canonical;
#endif
    return QString::fromLatin1(
        QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

QString FolderLockPath(const QString &workingFolder) {
    return BuildPaths(workingFolder).lockFile;
}

QString RuntimeLockPath(const QString &workingFolder, const QString &runtimeFolder) {
    return runtimeFolder.isEmpty() ? QString()
                                   : runtimeFolder + QStringLiteral("/vantorel-") +
                                         FolderKey(workingFolder) + QStringLiteral(".lock");
}

} // namespace

SingleInstance::SingleInstance(const QString &workingFolder, const QString &runtimeFolder,
                               QObject *parent)
    : QObject(parent), m_folderKey(FolderKey(workingFolder)),
      m_channelName(ChannelName(m_folderKey, runtimeFolder)),
      m_folderLock(FolderLockPath(workingFolder)),
      m_runtimeLock(RuntimeLockPath(workingFolder, runtimeFolder)) {
    // The programs that a test starts wait less, as the test sets.
    if (const int wait = qEnvironmentVariableIntValue("VANTOREL_TEST_ANSWER_WAIT_MS"); wait > 0) {
        m_answerWaitMs = wait;
    }
}

SingleInstance::~SingleInstance() {
    // The channel goes first: once the lock is let go, the next program's channel may take its
    // place, and this one's going must not take that with it.
    const QObjectList listeners = children();
    qDeleteAll(listeners);
}

bool SingleInstance::claim() {
#ifdef Q_OS_LINUX
    if (takeFolderName() == FolderLock::Outcome::HeldElsewhere) {
        return false;
    }
    // A program that holds the lock file without the name (one in another network namespace)
    // still has the folder.
    const bool claimed = claimLock();
    if (claimed) {
        serveFolderName();
    } else {
        letGoOfFolderName();
    }
    return claimed;
#else
    return claimLock();
#endif
}

bool SingleInstance::claimLock() {
    PrepareFolder(QFileInfo(m_folderLock.path()).path() + u'/');
    switch (m_folderLock.tryLock()) {
    case FolderLock::Outcome::Taken:
        holdPlace(m_folderLock);
        return true;
    case FolderLock::Outcome::HeldElsewhere:
        return false;
    case FolderLock::Outcome::Unavailable:
        break;
    }
    qWarning().noquote() << QStringLiteral(
                                "vantorel: %1 cannot be made, so a start of Vantorel in this "
                                "folder from another session or terminal may not find this one.")
                                .arg(QDir::toNativeSeparators(m_folderLock.path()));
    switch (m_runtimeLock.tryLock()) {
    case FolderLock::Outcome::HeldElsewhere:
        return false;
    case FolderLock::Outcome::Unavailable:
        // Where no lock can be made at all (not even a private runtime folder is there), the
        // program runs guarded by its name alone, or unguarded rather than not at all.
        return true;
    case FolderLock::Outcome::Taken:
        break;
    }
    holdPlace(m_runtimeLock);
    return true;
}

void SingleInstance::holdPlace(FolderLock &lock) {
    m_heldLock = &lock;
    listen();
    m_heldLock->writeNote(channelAddress());
    // Nothing is looked at until something changes there.
    m_placeCheck = new QTimer(this);
    m_placeCheck->setSingleShot(true);
    connect(m_placeCheck, &QTimer::timeout, this, &SingleInstance::keepPlace);
    m_placeWatch = new QFileSystemWatcher(this);
    const auto changed = [this] {
        m_placeCheck->start(m_placeCheckMs);
    };
    connect(m_placeWatch, &QFileSystemWatcher::directoryChanged, m_placeCheck, changed);
    connect(m_placeWatch, &QFileSystemWatcher::fileChanged, m_placeCheck, changed);
    watchPlace();
}

void SingleInstance::watchPlace() {
    const QString lockFolder = QFileInfo(m_heldLock->path()).absolutePath();
    QStringList folders{lockFolder, QFileInfo(lockFolder).absolutePath()};
#ifndef Q_OS_WIN
    folders.append(QFileInfo(channelAddress()).absolutePath());
#endif
    const QStringList watched = m_placeWatch->directories();
    QStringList added;
    for (const QString &folder : std::as_const(folders)) {
        if (!watched.contains(folder) && !added.contains(folder) && QFileInfo(folder).isDir()) {
            added.append(folder);
        }
    }
    if (!added.isEmpty()) {
        m_placeWatch->addPaths(added);
    }
}

bool SingleInstance::findsRunningProgram() const {
    return runningProgramChannel().has_value();
}

std::unique_ptr<SingleInstance> SingleInstance::FindRunning(const QString &workingFolder) {
    if (workingFolder.isEmpty() || !QFileInfo(workingFolder).isDir()) {
        return nullptr;
    }
    // The runtime folder holds the lock only of a program whose folder cannot take one; looking
    // for it first would make Qt complain on the error output where the environment names none.
    for (const QString &runtimeFolder : {QString(), ExistingPrivateRuntimeFolder()}) {
        auto instance = std::make_unique<SingleInstance>(workingFolder, runtimeFolder);
        if (instance->findsRunningProgram()) {
            return instance;
        }
    }
    return nullptr;
}

std::optional<QString> SingleInstance::runningProgramChannel() const {
    std::optional<QString> channel = FolderLock::HolderChannel(m_folderLock.path());
    if (!channel) {
        channel = FolderLock::HolderChannel(m_runtimeLock.path());
    }
    return reachableChannel(channel);
}

bool SingleInstance::holdsFolder() const {
#ifdef Q_OS_LINUX
    if (m_folderGuard || m_folderNameSocket >= 0) {
        return true;
    }
#endif
    return m_heldLock && m_heldLock->isInPlace();
}

void SingleInstance::handOver(
    const QByteArray &frame, QObject *connection, QTimer *deadline,
    const std::function<void(const LaterStartRequest::Answer &)> &answer) {
    const std::optional<LaterStartRequest::Request> request =
        LaterStartRequest::DecodeRequest(frame);
    if (!request) {
        answer(LaterStartRequest::Unreadable());
        return;
    }
    auto *laterStart = new PendingLaterStart(*request, connection);
    connect(laterStart, &PendingLaterStart::begun, deadline, &QTimer::stop);
    connect(laterStart, &PendingLaterStart::answered, connection, answer);
    deadline->start(laterStart->timeLeftToBeginMs(m_answerWaitMs));
    Q_EMIT laterStartArrived(laterStart);
}

void SingleInstance::listen() {
    m_listener = OpenListener(m_channelName, connectionTaker(), this);
}

void SingleInstance::listenAgainIfGone() {
    if (m_listener && m_listener->isInPlace()) {
        return;
    }
    if (m_listener) {
        m_listener->setParent(nullptr);
        m_listener->deleteLater();
        m_listener = nullptr;
    }
    listen();
}

ChannelListener::Taker SingleInstance::connectionTaker() {
    return [this](ConnectionChannel *channel, LaterStartConnection::AfterAnswer after) {
        return takeConnection(channel, after);
    };
}

bool SingleInstance::takeConnection(ConnectionChannel *channel,
                                    LaterStartConnection::AfterAnswer after) {
    if (m_connections.size() >= MaxConnections) {
        const auto idle =
            std::find_if(m_connections.cbegin(), m_connections.cend(),
                         [](const LaterStartConnection *each) { return each->isIdle(); });
        if (idle == m_connections.cend()) {
            delete channel;
            return false;
        }
        // At once, not later: its descriptor is what the new one needs.
        delete *idle;
    }
    // Connections outlive a listener that is replaced, until each is answered.
    auto *open = new LaterStartConnection(channel, after, *this, this);
    m_connections.append(open);
    connect(open, &QObject::destroyed, this, [this, open] { m_connections.removeOne(open); });
    return true;
}

void SingleInstance::keepPlace() {
    if (!m_heldLock->isInPlace()) {
        // The whole _Settings may have gone.
        if (m_heldLock == &m_folderLock) {
            PrepareFolder(QFileInfo(m_folderLock.path()).path() + u'/');
        }
        // Retaken only while no other program took the place meanwhile.
        if (m_heldLock->tryLock() == FolderLock::Outcome::Taken) {
            m_heldLock->writeNote(channelAddress());
        }
    }
    // A program that lost the folder to another leaves that one's channel alone.
    if (holdsFolder()) {
        listenAgainIfGone();
    }
    watchPlace();
}

LaterStartRequest::Answer SingleInstance::handToFirst(const QByteArray &options, qint64 issuedAt,
                                                      bool showsWindow) {
    const QDeadlineTimer deadline(m_answerWaitMs);
    const QByteArray request = LaterStartRequest::Encode(LaterStartRequest::Request{
        options, issuedAt, QDateTime::currentMSecsSinceEpoch() + deadline.remainingTime(),
        showsWindow});
    const LaterStartRequest::Answer noAnswer{ExitStatus::NoAnswer, QString()};
    while (!deadline.hasExpired()) {
        // Tried anew each round: the first program may not listen yet, or serve another start.
        const std::unique_ptr<HandOverChannel> channel = connectToFirst(deadline);
        if (!channel) {
            continue;
        }
        if (!channel->write(request, deadline)) {
            return noAnswer;
        }
        return LaterStartRequest::ReceiveAnswer(
                   [&channel, &deadline](char *buffer, qsizetype size) {
                       return channel->read(buffer, size, deadline);
                   })
            .value_or(noAnswer);
    }
    return noAnswer;
}
