// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "handover/SingleInstance.h"

#include "handover/HandOverChannel.h"
#include "handover/LaterStartConnection.h"
#include "handover/RuntimeFolder.h"

#include <QByteArrayView>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <limits>
#include <memory>
#include <optional>
#include <utility>

#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// A channel whose name starts so lies in the abstract socket space of Linux, not in a file.
constexpr char16_t AbstractMark = u'@';

// The socket's address; none when the path is too long for one.
std::optional<sockaddr_un> SocketAddress(const QString &channelName) {
    const bool abstract = channelName.startsWith(AbstractMark);
    QByteArray path = QFile::encodeName(abstract ? channelName.mid(1) : channelName);
    if (abstract) {
        path.prepend('\0');
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= qsizetype(sizeof address.sun_path)) {
        return std::nullopt;
    }
    std::memcpy(address.sun_path, path.constData(), std::size_t(path.size()));
    return address;
}

const sockaddr *AsSocketAddress(const sockaddr_un &address) {
    return reinterpret_cast<const sockaddr *>(&address);
}

// An abstract name counts to its last byte, so only its own bytes are given.
socklen_t AddressLength(const sockaddr_un &address) {
    if (address.sun_path[0] != '\0') {
        return sizeof address;
    }
    return socklen_t(offsetof(sockaddr_un, sun_path) + 1 + std::strlen(address.sun_path + 1));
}

// Waits until the socket is ready for the events, at most until the deadline: a program at the
// other end that hangs must not hang this one.
bool AwaitSocket(int socket, short events, const QDeadlineTimer &deadline) {
    pollfd entry{socket, events, 0};
    for (;;) {
        const int ready = ::poll(&entry, 1, int(std::max<qint64>(deadline.remainingTime(), 0)));
        if (ready >= 0 || errno != EINTR) {
            return ready > 0;
        }
    }
}

// What has arrived, waited for until the deadline: the byte count, 0 when the other end has
// closed, -1 at the deadline or on a failure.
qsizetype Receive(int socket, char *data, std::size_t size, const QDeadlineTimer &deadline) {
    for (;;) {
        const ssize_t count = ::recv(socket, data, size, 0);
        if (count >= 0) {
            return count;
        }
        if (errno != EINTR && (errno != EAGAIN || !AwaitSocket(socket, POLLIN, deadline))) {
            return -1;
        }
    }
}

// Whether the program at the other end runs as this user: the channel's address comes from a
// file in the working folder, which others may be able to write.
bool PeerIsThisUser(int socket) {
    ucred peer{};
    socklen_t size = sizeof peer;
    return ::getsockopt(socket, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 &&
           peer.uid == ::getuid();
}

// The identity of the file at the path, a link not followed; none when nothing is there.
std::optional<std::pair<dev_t, ino_t>> FileAt(const QByteArray &path) {
    struct stat status {};
    if (::lstat(path.constData(), &status) != 0) {
        return std::nullopt;
    }
    return std::pair{status.st_dev, status.st_ino};
}

// Whether a program of this user's listens on the channel now.
bool ProgramAnswersAt(const QString &channelName) {
    const std::optional<sockaddr_un> address = SocketAddress(channelName);
    if (!address) {
        return false;
    }
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0) {
        return false;
    }
    const bool answers =
        ::connect(socket, AsSocketAddress(*address), AddressLength(*address)) == 0 &&
        PeerIsThisUser(socket);
    ::close(socket);
    return answers;
}

bool IsOwnSocket(const QString &path) {
    struct stat status {};
    return ::lstat(QFile::encodeName(path).constData(), &status) == 0 && S_ISSOCK(status.st_mode) &&
           status.st_uid == ::getuid();
}

QString ChannelFileName(const QString &folderKey) {
    return QStringLiteral("vantorel-") + folderKey;
}

// The descriptors the program keeps free of connections, for the command, the record, the
// warning and the desktop's own: a flood of connections never takes the last ones.
constexpr int DescriptorReserve = 64;

// The highest descriptor number a connection may have.
int HighestConnectionDescriptor() {
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY) {
        return std::numeric_limits<int>::max();
    }
    return int(std::min<rlim_t>(limit.rlim_cur, rlim_t(std::numeric_limits<int>::max()))) -
           DescriptorReserve;
}

bool SendAll(int socket, QByteArrayView bytes, const QDeadlineTimer &deadline) {
    while (!bytes.isEmpty()) {
        const ssize_t count = ::send(socket, bytes.data(), std::size_t(bytes.size()), MSG_NOSIGNAL);
        if (count >= 0) {
            bytes = bytes.sliced(count);
        } else if (errno != EINTR && (errno != EAGAIN || !AwaitSocket(socket, POLLOUT, deadline))) {
            return false;
        }
    }
    return true;
}

} // namespace

namespace {

// The running program's end of one later start's socket, read as its bytes arrive.
class SocketConnectionChannel final : public ConnectionChannel {
public:
    explicit SocketConnectionChannel(int socket) : m_socket(socket) {
        m_notifier = new QSocketNotifier(m_socket, QSocketNotifier::Read, this);
        m_notifier->setEnabled(false);
        connect(m_notifier, &QSocketNotifier::activated, this, &SocketConnectionChannel::readSome);
    }

    ~SocketConnectionChannel() override { ::close(m_socket); }

    void read() override { m_notifier->setEnabled(true); }

    // A few bytes into a buffer nobody has written to: it never waits.
    bool write(QByteArrayView bytes) override {
        return ::send(m_socket, bytes.data(), std::size_t(bytes.size()), MSG_NOSIGNAL) ==
               ssize_t(bytes.size());
    }

private:
    void readSome() {
        char chunk[4096];
        for (;;) {
            const ssize_t count = ::recv(m_socket, chunk, sizeof chunk, 0);
            if (count < 0 && errno == EINTR) {
                continue;
            }
            if (count < 0 && errno == EAGAIN) {
                return;
            }
            m_notifier->setEnabled(false);
            if (count > 0) {
                arrived(QByteArrayView(chunk, count));
            } else {
                // Gone, or failed, before the whole request came.
                ended();
            }
            return;
        }
    }

    const int m_socket;
    QSocketNotifier *m_notifier = nullptr;
};

// The first program's end of the socket: each later start that connects gets a connection of
// its own.
class SocketListener final : public ChannelListener {
public:
    SocketListener(int socket, const QString &path, Taker take, QObject *parent)
        : ChannelListener(std::move(take), parent), m_socket(socket),
          m_path(QFile::encodeName(path)), m_abstract(path.startsWith(AbstractMark)),
          m_boundFile(m_abstract ? std::nullopt : FileAt(m_path)),
          m_highestDescriptor(HighestConnectionDescriptor()) {
        m_notifier = new QSocketNotifier(m_socket, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &SocketListener::serveLaterStarts);
    }

    ~SocketListener() override {
        ::close(m_socket);
        // The folder's next first program finds no leftover.
        if (!m_abstract && isInPlace()) {
            ::unlink(m_path.constData());
        }
    }

    // A name no file holds stays.
    bool isInPlace() const override {
        return m_abstract || (m_boundFile && FileAt(m_path) == m_boundFile);
    }

private:
    void serveLaterStarts() {
        // A turn takes a bounded number, so that the connections let go free their
        // descriptors before the next ones come.
        for (qsizetype taken = 0; taken < SingleInstance::MaxConnections; ++taken) {
            const int connection =
                ::accept4(m_socket, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
            if (connection < 0) {
                // A start that gave up while waiting is no reason to leave the others waiting.
                if (errno == EINTR || errno == ECONNABORTED) {
                    continue;
                }
                if (errno != EAGAIN) {
                    pauseAfterFailure();
                }
                return;
            }
            // Anyone may reach the folder's name; only the user's own starts are heard. The
            // last descriptors are kept for the program's own work.
            if (connection > m_highestDescriptor || !PeerIsThisUser(connection)) {
                ::close(connection);
                if (connection > m_highestDescriptor) {
                    pauseAfterFailure();
                    return;
                }
                continue;
            }
            hand(new SocketConnectionChannel(connection), LaterStartConnection::AfterAnswer::Go);
        }
    }

    // A waiting start that cannot be taken (no descriptor left, say) keeps the socket readable:
    // the listener rests a while instead of trying again on every turn of the event loop.
    void pauseAfterFailure() {
        m_notifier->setEnabled(false);
        QTimer::singleShot(PauseAfterFailureMs, this, [this] { m_notifier->setEnabled(true); });
    }

    static constexpr int PauseAfterFailureMs = 1000;

    const int m_socket;
    const QByteArray m_path;
    const bool m_abstract;
    const std::optional<std::pair<dev_t, ino_t>> m_boundFile;
    QSocketNotifier *m_notifier = nullptr;
    const int m_highestDescriptor;
};

} // namespace

QString SingleInstance::ChannelName(const QString &folderKey, const QString &runtimeFolder) {
    return runtimeFolder.isEmpty() ? QString() : runtimeFolder + u'/' + ChannelFileName(folderKey);
}

std::optional<QString> SingleInstance::reachableChannel(const std::optional<QString> &noted) const {
    std::optional<QString> channel = noted;
    // A note that names another channel is no note of this folder's program: as if it had not
    // said yet.
    if (channel && !channel->isEmpty()) {
        const QFileInfo socket(*channel);
        if (!socket.isAbsolute() || socket.fileName() != ChannelFileName(m_folderKey) ||
            !IsPrivateFolder(socket.path()) || !IsOwnSocket(*channel)) {
            channel = QString();
        }
    }
#ifdef Q_OS_LINUX
    if ((!channel || channel->isEmpty()) && ProgramAnswersAt(folderName())) {
        channel = folderName();
    }
#endif
    return channel;
}

#ifdef Q_OS_LINUX
QString SingleInstance::folderName() const {
    return AbstractMark + QStringLiteral("vantorel-%1-").arg(::getuid()) + m_folderKey;
}

FolderLock::Outcome SingleInstance::takeFolderName() {
    const QString name = folderName();
    const std::optional<sockaddr_un> address = SocketAddress(name);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (!address || socket < 0) {
        return FolderLock::Outcome::Unavailable;
    }
    if (::bind(socket, AsSocketAddress(*address), AddressLength(*address)) == 0 &&
        ::listen(socket, SOMAXCONN) == 0) {
        m_folderNameSocket = socket;
        return FolderLock::Outcome::Taken;
    }
    const int error = errno;
    ::close(socket);
    // Another user may have taken the name to keep the program out: the lock still guards.
    return error == EADDRINUSE && ProgramAnswersAt(name) ? FolderLock::Outcome::HeldElsewhere
                                                         : FolderLock::Outcome::Unavailable;
}

void SingleInstance::serveFolderName() {
    if (m_folderNameSocket >= 0) {
        m_folderGuard = new SocketListener(std::exchange(m_folderNameSocket, -1), folderName(),
                                           connectionTaker(), this);
    }
}

void SingleInstance::letGoOfFolderName() {
    if (m_folderNameSocket >= 0) {
        ::close(std::exchange(m_folderNameSocket, -1));
    }
}
#endif

QString SingleInstance::channelAddress() const {
    return m_listener ? m_channelName : QString();
}

ChannelListener *SingleInstance::OpenListener(const QString &channelName,
                                              ChannelListener::Taker take, QObject *parent) {
    const std::optional<sockaddr_un> address =
        channelName.isEmpty() ? std::nullopt : SocketAddress(channelName);
    if (!address) {
        return nullptr;
    }
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0) {
        return nullptr;
    }
    // Holding the lock, any socket of that name is a leftover of a crash, or what took the
    // place of this program's own.
    ::unlink(address->sun_path);
    // Only the user may connect: Linux gives the socket file the mode its socket has at bind.
    ::fchmod(socket, S_IRUSR | S_IWUSR);
    if (::bind(socket, AsSocketAddress(*address), sizeof *address) != 0 ||
        ::listen(socket, SOMAXCONN) != 0) {
        ::close(socket);
        return nullptr;
    }
    return new SocketListener(socket, channelName, std::move(take), parent);
}

namespace {

// A later start's end of the socket.
class SocketChannel final : public HandOverChannel {
public:
    explicit SocketChannel(int socket) : m_socket(socket) {}
    ~SocketChannel() override { ::close(m_socket); }

    bool write(QByteArrayView bytes, const QDeadlineTimer &deadline) override {
        return SendAll(m_socket, bytes, deadline);
    }

    qsizetype read(char *buffer, qsizetype size, const QDeadlineTimer &deadline) override {
        return Receive(m_socket, buffer, std::size_t(size), deadline);
    }

private:
    const int m_socket;
};

} // namespace

std::unique_ptr<HandOverChannel>
SingleInstance::connectToFirst(const QDeadlineTimer & /*deadline*/) const {
    // Read anew each round: the first program notes its channel once it listens.
    const std::optional<QString> channel = runningProgramChannel();
    const std::optional<sockaddr_un> address =
        channel && !channel->isEmpty() ? SocketAddress(*channel) : std::nullopt;
    const int socket =
        address ? ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0) : -1;
    if (socket >= 0) {
        auto connected = std::make_unique<SocketChannel>(socket);
        if (::connect(socket, AsSocketAddress(*address), AddressLength(*address)) == 0 &&
            PeerIsThisUser(socket)) {
            return connected;
        }
    }
    // Missing or refused until the first program listens.
    QThread::msleep(RetryPauseMs);
    return nullptr;
}
