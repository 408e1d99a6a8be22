#include "app/SingleInstance.h"

#include "app/LaterStartRequest.h"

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
#include <functional>
#include <optional>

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
    SocketConnection(int socket, const std::function<void(const QStringList &)> &handleRequest,
                     QObject *parent)
        : QObject(parent), m_socket(socket), m_handleRequest(handleRequest) {
        m_notifier = new QSocketNotifier(m_socket, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &SocketConnection::readSome);
        // A start that has not said all in time is let go.
        m_deadline = new QTimer(this);
        m_deadline->setSingleShot(true);
        connect(m_deadline, &QTimer::timeout, this, &SocketConnection::finish);
        m_deadline->start(SingleInstance::AnswerWaitMs);
    }

    ~SocketConnection() override { ::close(m_socket); }

private:
    void readSome() {
        char chunk[4096];
        while (m_reader.state() == LaterStartRequest::Reader::State::Incomplete) {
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
        // Nothing can end this connection while the request is done: the request may ask in
        // a message box, whose event loop serves other starts meanwhile.
        m_notifier->setEnabled(false);
        m_deadline->stop();
        if (m_reader.state() == LaterStartRequest::Reader::State::Refused) {
            answer(LaterStartRequest::Refused);
        } else if (SingleInstance::StillAwaited(m_reader.answerDeadline())) {
            m_handleRequest(m_reader.arguments());
            // The later start ends once the request is done, not merely delivered.
            answer(LaterStartRequest::Done);
        }
        finish();
    }

    // One byte into a buffer nobody has written to: it never waits.
    void answer(char answer) const { ::send(m_socket, &answer, 1, MSG_NOSIGNAL); }

    void finish() {
        m_notifier->setEnabled(false);
        m_deadline->stop();
        deleteLater();
    }

    const int m_socket;
    const std::function<void(const QStringList &)> m_handleRequest;
    LaterStartRequest::Reader m_reader;
    QSocketNotifier *m_notifier = nullptr;
    QTimer *m_deadline = nullptr;
};

// The first program's end of the socket: each later start that connects gets a connection of
// its own.
class SocketListener final : public QObject {
public:
    SocketListener(int socket, const QString &path,
                   std::function<void(const QStringList &)> handleRequest, QObject *parent)
        : QObject(parent), m_socket(socket), m_path(QFile::encodeName(path)),
          m_handleRequest(std::move(handleRequest)) {
        m_notifier = new QSocketNotifier(m_socket, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &SocketListener::serveLaterStarts);
    }

    ~SocketListener() override {
        ::close(m_socket);
        // The folder's next first program finds no leftover.
        ::unlink(m_path.constData());
    }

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
            new SocketConnection(connection, m_handleRequest, this);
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
    QSocketNotifier *m_notifier = nullptr;
    const std::function<void(const QStringList &)> m_handleRequest;
};

QString SingleInstance::channelAddress() const {
    return m_channelName;
}

void SingleInstance::listen() {
    const std::optional<sockaddr_un> address = SocketAddress(m_channelName);
    if (!address) {
        return;
    }
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (socket < 0) {
        return;
    }
    // Holding the lock, any socket of that name is a leftover of a crash.
    ::unlink(address->sun_path);
    // Only the user may connect: Linux gives the socket file the mode its socket has at bind.
    ::fchmod(socket, S_IRUSR | S_IWUSR);
    if (::bind(socket, AsSocketAddress(*address), sizeof *address) != 0 ||
        ::listen(socket, SOMAXCONN) != 0) {
        ::close(socket);
        return;
    }
    new SocketListener(
        socket, m_channelName,
        [this](const QStringList &arguments) { Q_EMIT requestReceived(arguments); }, this);
}

bool SingleInstance::handToFirst(const QStringList &arguments) {
    const std::optional<sockaddr_un> address = SocketAddress(m_channelName);
    if (!address) {
        return false;
    }
    const QDeadlineTimer deadline(AnswerWaitMs);
    const QByteArray request = LaterStartRequest::Encode(
        arguments, QDateTime::currentMSecsSinceEpoch() + deadline.remainingTime());
    while (!deadline.hasExpired()) {
        const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (socket < 0) {
            return false;
        }
        const auto closing = qScopeGuard([socket] { ::close(socket); });
        // Missing or refused until the first program listens.
        if (::connect(socket, AsSocketAddress(*address), sizeof *address) != 0) {
            QThread::msleep(RetryPauseMs);
            continue;
        }
        char answer = 0;
        return SendAll(socket, request, deadline) && Receive(socket, &answer, 1, deadline) == 1 &&
               answer == LaterStartRequest::Done;
    }
    return false;
}
