// SPDX-FileCopyrightText: 2026 The Vantorel developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/SingleInstance.h"

#include "app/ExitStatus.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QScopeGuard>
#include <QSocketNotifier>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The socket file's address; none when the path is too long for one.
std::optional<sockaddr_un> SocketAddress(const QString &channelName) {
    const QByteArray path = QFile::encodeName(channelName);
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

// One later start on the socket, read as its bytes arrive and never waited for: any number of
// starts, silent or slow ones among them, leave the window and each other alone.
class SocketConnection final : public QObject {
public:
    SocketConnection(int socket, SingleInstance &instance, QObject *parent)
        : QObject(parent), m_socket(socket), m_instance(instance) {
        m_notifier = new QSocketNotifier(m_socket, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &SocketConnection::readSome);
        // A start that has not said all in time, or has stopped waiting, is let go.
        m_deadline = new QTimer(this);
        m_deadline->setSingleShot(true);
        connect(m_deadline, &QTimer::timeout, this, &SocketConnection::finish);
        m_deadline->start(SingleInstance::AnswerWaitMs);
    }

    ~SocketConnection() override { ::close(m_socket); }

private:
    void readSome() {
        char chunk[4096];
        while (m_reader.state() == LaterStartRequest::FrameReader::State::Incomplete) {
            const ssize_t count = ::recv(m_socket, chunk, sizeof chunk, 0);
            if (count > 0) {
                m_reader.take(QByteArrayView(chunk, count));
            } else if (count < 0 && errno == EINTR) {
                continue;
            } else if (count < 0 && errno == EAGAIN) {
                return;
            } else {
                // Gone, or failed, before the whole request came.
                finish();
                return;
            }
        }
        m_notifier->setEnabled(false);
        m_deadline->stop();
        if (m_reader.state() != LaterStartRequest::FrameReader::State::Complete) {
            answer(LaterStartRequest::Unreadable());
            return;
        }
        m_instance.handOver(m_reader.body(), this, m_deadline,
                            [this](const LaterStartRequest::Answer &given) { answer(given); });
    }

    // A few bytes into a buffer nobody has written to: it never waits.
    void answer(const LaterStartRequest::Answer &answer) {
        const QByteArray frame = LaterStartRequest::Encode(answer);
        ::send(m_socket, frame.constData(), std::size_t(frame.size()), MSG_NOSIGNAL);
        finish();
    }

    void finish() {
        m_notifier->setEnabled(false);
        m_deadline->stop();
        deleteLater();
    }

    const int m_socket;
    SingleInstance &m_instance;
    LaterStartRequest::FrameReader m_reader;
    QSocketNotifier *m_notifier = nullptr;
    QTimer *m_deadline = nullptr;
};

// The first program's end of the socket: each later start that connects gets a connection of
// its own.
class SocketListener final : public QObject {
public:
    SocketListener(int socket, const QString &path, SingleInstance &instance)
        : QObject(&instance), m_socket(socket), m_path(QFile::encodeName(path)),
          m_boundFile(FileAt(m_path)), m_instance(instance) {
        m_notifier = new QSocketNotifier(m_socket, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &SocketListener::serveLaterStarts);
    }

    ~SocketListener() override {
        ::close(m_socket);
        // The folder's next first program finds no leftover.
        if (isInPlace()) {
            ::unlink(m_path.constData());
        }
    }

    // Whether later starts still find the socket at its path.
    bool isInPlace() const { return m_boundFile && FileAt(m_path) == m_boundFile; }

private:
    void serveLaterStarts() {
        for (;;) {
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
            // Connections outlive a listener that is replaced, until each is answered.
            new SocketConnection(connection, m_instance, &m_instance);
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
    const std::optional<std::pair<dev_t, ino_t>> m_boundFile;
    QSocketNotifier *m_notifier = nullptr;
    SingleInstance &m_instance;
};

QString SingleInstance::ChannelName(const QString &folderKey, const QString &runtimeFolder) {
    return runtimeFolder.isEmpty() ? QString()
                                   : runtimeFolder + QStringLiteral("/vantorel-") + folderKey;
}

QString SingleInstance::channelAddress() const {
    return m_listener ? m_channelName : QString();
}

void SingleInstance::listen() {
    const std::optional<sockaddr_un> address =
        m_channelName.isEmpty() ? std::nullopt : SocketAddress(m_channelName);
    if (!address) {
        return;
    }
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0) {
        return;
    }
    // Holding the lock, any socket of that name is a leftover of a crash, or what took the
    // place of this program's own.
    ::unlink(address->sun_path);
    // Only the user may connect: Linux gives the socket file the mode its socket has at bind.
    ::fchmod(socket, S_IRUSR | S_IWUSR);
    if (::bind(socket, AsSocketAddress(*address), sizeof *address) != 0 ||
        ::listen(socket, SOMAXCONN) != 0) {
        ::close(socket);
        return;
    }
    m_listener = new SocketListener(socket, m_channelName, *this);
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

LaterStartRequest::Answer SingleInstance::handToFirst(const QStringList &arguments, qint64 issuedAt,
                                                      bool showsWindow) {
    const QDeadlineTimer deadline(AnswerWaitMs);
    const QByteArray request = LaterStartRequest::Encode(LaterStartRequest::Request{
        arguments, issuedAt, QDateTime::currentMSecsSinceEpoch() + deadline.remainingTime(),
        showsWindow});
    const LaterStartRequest::Answer noAnswer{ExitStatus::NoAnswer, QString()};
    while (!deadline.hasExpired()) {
        // Read anew each round: the first program notes its channel once it listens.
        const std::optional<QString> channel = runningProgramChannel();
        const std::optional<sockaddr_un> address = channel ? SocketAddress(*channel) : std::nullopt;
        const int socket =
            address ? ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0) : -1;
        const auto closing = qScopeGuard([socket] {
            if (socket >= 0) {
                ::close(socket);
            }
        });
        // Missing or refused until the first program listens.
        if (socket < 0 || channel->isEmpty() ||
            ::connect(socket, AsSocketAddress(*address), sizeof *address) != 0 ||
            !PeerIsThisUser(socket)) {
            QThread::msleep(RetryPauseMs);
            continue;
        }
        if (!SendAll(socket, request, deadline)) {
            return noAnswer;
        }
        return LaterStartRequest::ReceiveAnswer([socket, &deadline](char *buffer, qsizetype size) {
                   return Receive(socket, buffer, std::size_t(size), deadline);
               })
            .value_or(noAnswer);
    }
    return noAnswer;
}
