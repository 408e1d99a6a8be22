#include "app/SingleInstance.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QThread>

namespace {

// The same folder reached by another path (a link, a trailing slash) is the same folder.
QString FolderKey(const QString &workingFolder) {
    const QString canonical = QFileInfo(workingFolder).canonicalFilePath();
    const QString folder = canonical.isEmpty() ? QDir::cleanPath(workingFolder) : canonical;
    return QString::fromLatin1(
        QCryptographicHash::hash(folder.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
}

// A start right after the first one may find the lock taken before the socket listens.
constexpr int AnswerWaitMs = 5000;
constexpr int RetryPauseMs = 50;

const QByteArray RequestDone("\n");

} // namespace

SingleInstance::SingleInstance(const QString &workingFolder, const QString &runtimeFolder,
                               QObject *parent)
    : QObject(parent),
      m_serverName(runtimeFolder + QStringLiteral("/vantorel-") + FolderKey(workingFolder)),
      m_lock(m_serverName + QStringLiteral(".lock")) {
    // Only a lock whose process has gone is stale, however old it is.
    m_lock.setStaleLockTime(0);
}

SingleInstance::~SingleInstance() {
    if (m_server) {
        m_server->close();
    }
}

bool SingleInstance::claim() {
    if (!m_lock.tryLock(0)) {
        return m_lock.error() != QLockFile::LockFailedError;
    }
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Holding the lock, any socket of that name is a leftover of a crash.
    QLocalServer::removeServer(m_serverName);
    m_server->listen(m_serverName);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this,
                    [this, socket] { readRequest(socket); });
            readRequest(socket);
        }
    });
    return true;
}

void SingleInstance::readRequest(QLocalSocket *socket) {
    QDataStream stream(socket);
    stream.startTransaction();
    QStringList arguments;
    stream >> arguments;
    if (stream.commitTransaction()) {
        Q_EMIT requestReceived(arguments);
        // The later start ends once the request is done, not merely delivered.
        socket->write(RequestDone);
        socket->disconnectFromServer();
    }
}

bool SingleInstance::handToFirst(const QStringList &arguments) {
    QByteArray request;
    QDataStream writer(&request, QIODevice::WriteOnly);
    writer << arguments;
    const QDeadlineTimer deadline(AnswerWaitMs);
    QLocalSocket socket;
    while (!deadline.hasExpired()) {
        socket.connectToServer(m_serverName);
        if (socket.waitForConnected(int(deadline.remainingTime()))) {
            socket.write(request);
            return socket.waitForBytesWritten(int(deadline.remainingTime())) &&
                   socket.waitForReadyRead(int(deadline.remainingTime())) &&
                   socket.read(1) == RequestDone;
        }
        QThread::msleep(RetryPauseMs);
    }
    return false;
}
