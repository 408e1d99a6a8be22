#include "app/SingleInstance.h"

#include <QDataStream>
#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QThread>

SingleInstance::~SingleInstance() {
    if (m_server) {
        m_server->close();
    }
}

void SingleInstance::listen() {
    m_server = new QLocalServer(this);
    m_server->setSocketOptions(QLocalServer::UserAccessOption);
    // Holding the lock, any socket of that name is a leftover of a crash.
    QLocalServer::removeServer(m_channelName);
    m_server->listen(m_channelName);
    connect(m_server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = m_server->nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this,
                    [this, socket] { readRequest(socket); });
            readRequest(socket);
        }
    });
}

void SingleInstance::readRequest(QLocalSocket *socket) {
    QDataStream stream(socket);
    stream.startTransaction();
    QStringList arguments;
    stream >> arguments;
    if (stream.commitTransaction()) {
        Q_EMIT requestReceived(arguments);
        // The later start ends once the request is done, not merely delivered.
        socket->write(QByteArray(1, RequestDone));
        socket->disconnectFromServer();
    }
}

bool SingleInstance::handToFirst(const QStringList &arguments) {
    const QByteArray request = EncodeRequest(arguments);
    const QDeadlineTimer deadline(AnswerWaitMs);
    QLocalSocket socket;
    while (!deadline.hasExpired()) {
        socket.connectToServer(m_channelName);
        if (socket.waitForConnected(int(deadline.remainingTime()))) {
            socket.write(request);
            return socket.waitForBytesWritten(int(deadline.remainingTime())) &&
                   socket.waitForReadyRead(int(deadline.remainingTime())) &&
                   socket.read(1) == QByteArray(1, RequestDone);
        }
        QThread::msleep(RetryPauseMs);
    }
    return false;
}
