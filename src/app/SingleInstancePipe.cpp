#include "app/SingleInstance.h"

#include "app/LaterStartRequest.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QThread>
#include <QWinEventNotifier>

#include <algorithm>
#include <functional>
#include <optional>

#include <windows.h>

namespace {

// Pipe names are one namespace for the whole machine; the runtime folder in the hashed name
// keeps each user's programs apart.
std::wstring PipeName(const QString &channelName) {
    const QByteArray key =
        QCryptographicHash::hash(channelName.toUtf8(), QCryptographicHash::Sha256).toHex().left(32);
    return (QStringLiteral("\\\\.\\pipe\\vantorel-") + QString::fromLatin1(key)).toStdWString();
}

// One read or write on an overlapped pipe, given up at the deadline: a program at the other
// end that hangs must not hang this one. Returns the bytes moved, 0 at the other end's close.
std::optional<DWORD> Transfer(HANDLE pipe, bool writing, char *data, DWORD size,
                              const QDeadlineTimer &deadline) {
    OVERLAPPED overlapped{};
    overlapped.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!overlapped.hEvent) {
        return std::nullopt;
    }
    const BOOL started = writing ? WriteFile(pipe, data, size, nullptr, &overlapped)
                                 : ReadFile(pipe, data, size, nullptr, &overlapped);
    std::optional<DWORD> moved;
    if (started || GetLastError() == ERROR_IO_PENDING) {
        const DWORD waitMs = DWORD(std::max<qint64>(deadline.remainingTime(), 0));
        if (WaitForSingleObject(overlapped.hEvent, waitMs) != WAIT_OBJECT_0) {
            CancelIo(pipe);
        }
        DWORD count = 0;
        if (GetOverlappedResult(pipe, &overlapped, &count, TRUE)) {
            moved = count;
        }
    } else if (GetLastError() == ERROR_BROKEN_PIPE) {
        moved = 0;
    }
    CloseHandle(overlapped.hEvent);
    return moved;
}

bool WriteAll(HANDLE pipe, QByteArray bytes, const QDeadlineTimer &deadline) {
    qsizetype written = 0;
    while (written < bytes.size()) {
        const std::optional<DWORD> moved =
            Transfer(pipe, true, bytes.data() + written, DWORD(bytes.size() - written), deadline);
        if (!moved || *moved == 0) {
            return false;
        }
        written += *moved;
    }
    return true;
}

} // namespace

// The first program's end of the pipe: one later start at a time, each served at once, since
// it writes its whole request as soon as it is connected.
class PipeListener final : public QObject {
public:
    PipeListener(HANDLE pipe, HANDLE connected,
                 std::function<void(const QStringList &)> handleRequest, QObject *parent)
        : QObject(parent), m_pipe(pipe), m_connected(connected),
          m_handleRequest(std::move(handleRequest)) {
        m_notifier = new QWinEventNotifier(m_connected, this);
        connect(m_notifier, &QWinEventNotifier::activated, this, [this] {
            m_waiting = false;
            serveLaterStart();
            awaitLaterStart();
        });
        awaitLaterStart();
    }

    ~PipeListener() override {
        // Nothing may wait on the handles once they are closed.
        m_notifier->setEnabled(false);
        if (m_waiting) {
            CancelIo(m_pipe);
            DWORD unused = 0;
            GetOverlappedResult(m_pipe, &m_connecting, &unused, TRUE);
        }
        CloseHandle(m_pipe);
        CloseHandle(m_connected);
    }

private:
    void awaitLaterStart() {
        for (;;) {
            ResetEvent(m_connected);
            m_connecting = {};
            m_connecting.hEvent = m_connected;
            const DWORD error = ConnectNamedPipe(m_pipe, &m_connecting) ? 0 : GetLastError();
            if (error == ERROR_IO_PENDING) {
                m_waiting = true;
            } else if (error == 0 || error == ERROR_PIPE_CONNECTED) {
                // It connected between two waits.
                SetEvent(m_connected);
            } else if (error == ERROR_NO_DATA) {
                // It came and went already.
                DisconnectNamedPipe(m_pipe);
                continue;
            }
            return;
        }
    }

    void serveLaterStart() {
        const QDeadlineTimer deadline(SingleInstance::AnswerWaitMs);
        LaterStartRequest::Reader reader;
        char chunk[4096];
        while (reader.state() == LaterStartRequest::Reader::State::Incomplete) {
            const std::optional<DWORD> moved =
                Transfer(m_pipe, false, chunk, DWORD(sizeof chunk), deadline);
            if (!moved || *moved == 0) {
                DisconnectNamedPipe(m_pipe);
                return;
            }
            reader.take(QByteArrayView(chunk, qsizetype(*moved)));
        }
        char answer = LaterStartRequest::Refused;
        if (reader.state() == LaterStartRequest::Reader::State::Complete) {
            if (!SingleInstance::StillAwaited(reader.answerDeadline())) {
                DisconnectNamedPipe(m_pipe);
                return;
            }
            m_handleRequest(reader.arguments());
            answer = LaterStartRequest::Done;
        }
        // The later start ends once the request is done, not merely delivered; its closing
        // says it has read the answer, which disconnecting earlier would throw away.
        if (WriteAll(m_pipe, QByteArray(1, answer), deadline)) {
            char closing = 0;
            Transfer(m_pipe, false, &closing, 1, deadline);
        }
        DisconnectNamedPipe(m_pipe);
    }

    HANDLE m_pipe;
    HANDLE m_connected;
    OVERLAPPED m_connecting{};
    // A connection is awaited, so m_connecting is the system's until it completes.
    bool m_waiting = false;
    QWinEventNotifier *m_notifier = nullptr;
    std::function<void(const QStringList &)> m_handleRequest;
};

void SingleInstance::listen() {
    // Only the first program of the folder may own the name; remote clients are refused.
    const HANDLE pipe = CreateNamedPipeW(
        PipeName(m_channelName).c_str(),
        PIPE_ACCESS_DUPLEX | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
        PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS, 1, 4096, 4096,
        0, nullptr);
    if (pipe == INVALID_HANDLE_VALUE) {
        return;
    }
    const HANDLE connected = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!connected) {
        CloseHandle(pipe);
        return;
    }
    new PipeListener(
        pipe, connected,
        [this](const QStringList &arguments) { Q_EMIT requestReceived(arguments); }, this);
}

bool SingleInstance::handToFirst(const QStringList &arguments) {
    // The user started this program, so it may hand the foreground on to the first one.
    AllowSetForegroundWindow(ASFW_ANY);
    const std::wstring name = PipeName(m_channelName);
    const QDeadlineTimer deadline(AnswerWaitMs);
    const QByteArray request = LaterStartRequest::Encode(
        arguments, QDateTime::currentMSecsSinceEpoch() + deadline.remainingTime());
    while (!deadline.hasExpired()) {
        const HANDLE pipe = CreateFileW(name.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr,
                                        OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
        if (pipe == INVALID_HANDLE_VALUE) {
            // Busy while the first program serves another start; missing until it listens.
            if (GetLastError() == ERROR_PIPE_BUSY) {
                WaitNamedPipeW(name.c_str(), DWORD(std::max<qint64>(deadline.remainingTime(), 1)));
            } else {
                QThread::msleep(RetryPauseMs);
            }
            continue;
        }
        char answer = 0;
        const bool done = WriteAll(pipe, request, deadline) &&
                          Transfer(pipe, false, &answer, 1, deadline) == DWORD(1) &&
                          answer == LaterStartRequest::Done;
        CloseHandle(pipe);
        return done;
    }
    return false;
}
